#include "parser/buffered_reader.h"

#include <algorithm>

namespace vorx::parser {

void
BufferedReader::init(std::istream* in)
{
  stream = in;
  idx = len = 0;
  end_idx = s_no_end;
  put_back_pending = false;
  cur = Coordinate();
  last_col = 1;
}

void
BufferedReader::configure(uint64_t bytes)
{
  // A read of no bytes could never reach the end of the input.
  size = std::max<uint64_t>(bytes, 1);
  buffer.assign(size + 1, 0);
  idx = len = 0;
  end_idx = s_no_end;
}

void
BufferedReader::fill()
{
  uint64_t n = 0;
  if (stream != nullptr)
  {
    stream->read(reinterpret_cast<char*>(buffer.data()),
                 static_cast<std::streamsize>(size));
    n = static_cast<uint64_t>(stream->gcount());
  }
  idx = 0;
  len = n;
  end_idx = s_no_end;
  // A short read means the stream is done (or failed): mark the end.
  if (n < size)
  {
    buffer[n] = s_end_mark;
    end_idx = n;
    len = n + 1;
  }
}

}  // namespace vorx::parser
