// Text decoding: any bytes, read as a text file, give valid UTF-8 with LF
// line ends; the Shift-JIS form of that text decodes to valid UTF-8 again;
// the file as the text editor keeps it writes back its bytes, and an edit of
// its first line leaves every other byte; any text used as a file name maps
// without a backslash.
#include <string>

#include "platform/base/files.h"
#include "platform/base/keptfile.h"
#include "platform/testing/fuzzkit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using robotfuzz::Check;
  robotfuzz::Begin();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string decoded = platform::DecodeText(bytes);
  Check(platform::IsValidUtf8(decoded), "decoded text is valid UTF-8");
  if (platform::IsValidUtf8(bytes)) Check(decoded == bytes, "UTF-8 text is kept as it is");

  const auto read = platform::ReadTextFile(robotfuzz::WriteInput("text.txt", data, size));
  Check(read.has_value(), "the written file reads");
  Check(platform::IsValidUtf8(*read), "text file reads as valid UTF-8");
  std::string lf;
  for (size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] != '\r') lf += decoded[i];
    else if (i + 1 == decoded.size() || decoded[i + 1] != '\n') lf += '\n';
  }
  Check(*read == lf, "the file reads as its text with CR LF and CR turned into LF");

  const platform::KeptFile kept{std::string(bytes)};
  Check(kept.Text() == *read, "the editor's text is the file's text");
  Check(kept.Bytes(kept.Text()) == bytes, "an unchanged text writes back the file's bytes");
  const size_t firstEnd = bytes.find_first_of("\r\n");
  if (firstEnd != std::string_view::npos) {
    const std::string edited = kept.Bytes("x" + kept.Text());
    const std::string_view rest = bytes.substr(firstEnd);
    Check(edited.size() >= rest.size() && edited.compare(edited.size() - rest.size(), rest.size(), rest) == 0,
          "an edit of the first line keeps every other byte");
  }

  const std::string sjis = platform::EncodeCp932(decoded);
  Check(platform::IsValidUtf8(platform::DecodeText(sjis)), "Shift-JIS form decodes to valid UTF-8");

  if (size < 512) {
    const std::string mapped = platform::MapPath(bytes);
    Check(mapped.find('\\') == std::string::npos, "mapped name has no backslash");
  }
  return 0;
}
