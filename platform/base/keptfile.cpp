#include "platform/base/keptfile.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "platform/base/files.h"

namespace platform {

namespace {

std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t at = 0;;) {
    const size_t end = text.find('\n', at);
    pieces.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return pieces;
    at = end + 1;
  }
}

}  // namespace

KeptFile::KeptFile(const std::string& bytes) : shiftJis_(!IsValidUtf8(bytes)) {
  // CR and LF are never part of a Shift-JIS character, so the lines split
  // alike in both encodings.
  std::map<std::string, size_t> ends;
  for (size_t at = 0;;) {
    const size_t stop = bytes.find_first_of("\r\n", at);
    Line line;
    line.bytes = bytes.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
    line.text = shiftJis_ ? DecodeCp932(line.bytes) : line.bytes;
    if (stop == std::string::npos) {
      lines_.push_back(std::move(line));
      break;
    }
    const size_t length = bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
    line.end = bytes.substr(stop, length);
    ++ends[line.end];
    lines_.push_back(std::move(line));
    at = stop + length;
  }
  // New lines end as most of the file's lines do.
  size_t most = 0;
  for (const auto& [end, count] : ends)
    if (count > most) {
      most = count;
      end_ = end;
    }
  for (const Line& line : lines_) text_.append(line.text).append(line.end.empty() ? "" : "\n");
}

std::string KeptFile::Bytes(const std::string& edited, bool* lossy) const {
  if (lossy) *lossy = false;
  const std::vector<std::string_view> pieces = Pieces(edited);
  const size_t was = lines_.size(), now = pieces.size();
  // The lines left alone at the start and at the end, and between them each
  // line that stands, in order, among the old ones there.
  size_t head = 0;
  while (head < was && head < now && lines_[head].text == pieces[head]) ++head;
  size_t tail = 0;
  while (tail < was - head && tail < now - head && lines_[was - 1 - tail].text == pieces[now - 1 - tail]) ++tail;
  std::vector<size_t> from(now, was);  // the old line a piece is, or `was` for a changed one
  for (size_t i = 0; i < head; ++i) from[i] = i;
  for (size_t i = 0; i < tail; ++i) from[now - 1 - i] = was - 1 - i;
  std::unordered_map<std::string_view, std::vector<size_t>> old;
  for (size_t o = head; o < was - tail; ++o) old[lines_[o].text].push_back(o);
  size_t next = head;
  for (size_t i = head; i < now - tail; ++i) {
    auto found = old.find(pieces[i]);
    if (found == old.end()) continue;
    auto o = std::lower_bound(found->second.begin(), found->second.end(), next);
    if (o == found->second.end()) continue;
    from[i] = *o;
    next = *o + 1;
  }

  std::string bytes;
  for (size_t i = 0; i < now; ++i) {
    const bool kept = from[i] < was;
    if (kept) {
      bytes += lines_[from[i]].bytes;
    } else if (shiftJis_) {
      bool lost = false;
      bytes += EncodeCp932(pieces[i], &lost);
      if (lost && lossy) *lossy = true;
    } else {
      bytes += pieces[i];
    }
    if (i + 1 == now) break;
    // A kept line keeps its end; a changed one takes the end of the line it
    // stands in place of, when there is one.
    const size_t at = kept ? from[i] : i;
    bytes += at < was && !lines_[at].end.empty() ? lines_[at].end : end_;
  }
  return bytes;
}

}  // namespace platform
