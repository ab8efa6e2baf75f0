// Profile files: every section and key of the input read, written into a new
// file and read back there with the same values; writing that file's values
// again gives the same bytes. An integer read never wraps.
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/profile.h"
#include "platform/testing/fuzzkit.h"

namespace {

// Room for any answer: a name list or value of the input decoded, each byte
// at most a three-byte character, with the lists' terminators.
DWORD bufferSize = 0;

// The zero-separated names of a list answer.
std::vector<std::string> Names(const std::vector<char>& buffer, DWORD length) {
  std::vector<std::string> names;
  for (DWORD at = 0; at < length;) {
    const size_t n = strnlen(buffer.data() + at, length - at);
    if (n) names.emplace_back(buffer.data() + at, n);
    at += static_cast<DWORD>(n) + 1;
  }
  return names;
}

std::string Value(const std::string& section, const std::string& key, const char* file) {
  std::vector<char> buffer(bufferSize, '\x7f');
  const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), bufferSize, file);
  robotfuzz::Check(n + 1 < bufferSize && buffer[n] == 0, "value whole and terminated");
  return std::string(buffer.data(), n);
}

// Whether a value is a decimal number beyond 32 bits, which no integer key
// holds: its digits after blanks and a sign, counted without wrapping.
bool BeyondThirtyTwoBits(const std::string& value) {
  size_t at = value.find_first_not_of(" \t");
  if (at == std::string::npos) return false;
  const bool negative = value[at] == '-';
  if (value[at] == '-' || value[at] == '+') ++at;
  if (value.compare(at, 2, "0x") == 0 || value.compare(at, 2, "0X") == 0) return false;
  unsigned long long n = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    n = n * 10 + static_cast<unsigned>(value[at] - '0');
    if (n > (negative ? 0x80000000ull : 0xFFFFFFFFull)) return true;
  }
  return false;
}

using Entries = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

Entries ReadAll(const char* file) {
  Entries all;
  std::vector<char> buffer(bufferSize, '\x7f');
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "", buffer.data(), bufferSize, file);
  robotfuzz::Check(n + 2 < bufferSize && buffer[n] == 0, "section list whole and terminated");
  for (const std::string& section : Names(buffer, n)) {
    std::vector<char> keys(bufferSize, '\x7f');
    DWORD k = GetPrivateProfileStringA(section.c_str(), nullptr, "", keys.data(), bufferSize, file);
    robotfuzz::Check(k + 2 < bufferSize && keys[k] == 0, "key list whole and terminated");
    for (const std::string& key : Names(keys, k)) all.push_back({{section, key}, Value(section, key, file)});
  }
  return all;
}

void WriteAll(const Entries& all, const char* file) {
  for (const auto& [where, value] : all)
    WritePrivateProfileStringA(where.first.c_str(), where.second.c_str(), value.c_str(), file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  robotfuzz::Begin();
  bufferSize = static_cast<DWORD>(4 * size + 64);
  const std::string input = robotfuzz::WriteInput("fuzz.ini", data, size);
  const Entries all = ReadAll(input.c_str());
  WriteAll(all, "copy.ini");
  for (const auto& [where, value] : all) {
    // Names differing only in letter case are one entry; the first one read counts.
    const std::string back = Value(where.first, where.second, "copy.ini");
    const std::string read = Value(where.first, where.second, input.c_str());
    robotfuzz::Check(back == read, "written value reads back",
                     where.first + "/" + where.second + ": [" + read + "] came back as [" + back + "]");
    if (BeyondThirtyTwoBits(read))
      robotfuzz::Check(GetPrivateProfileIntA(where.first.c_str(), where.second.c_str(), 12345, input.c_str()) == 12345,
                       "a number beyond 32 bits reads as the default", read);
  }
  const std::string once = robotfuzz::ReadBytes("copy.ini");
  WriteAll(ReadAll("copy.ini"), "copy.ini");
  robotfuzz::Check(robotfuzz::ReadBytes("copy.ini") == once, "writing the read values again changes nothing");
  return 0;
}
