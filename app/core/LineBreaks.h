// A command's output on its way to the output pane: every lone LF becomes CR LF, so that the
// pane breaks the line on every system's edit control (Windows' breaks only on CR LF, Wine's
// on a lone LF too). Everything else passes as it came, CR on its own included.
#pragma once

#include <string>

// One per output stream, fed its chunks in order: a CR that ends one chunk and an LF that
// starts the next are one CR LF pair, which stays as it is.
class TLoneLfToCrLf {
 public:
  // Converts Chunk in place; an empty chunk stays empty and changes nothing.
  void Convert(std::wstring& Chunk);

 private:
  bool FAfterCr = false;  // the stream so far ends with a CR
};
