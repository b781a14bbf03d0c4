#pragma once
// What a finished GET delivers. `ok` means the transfer worked and the server answered below
// 400; otherwise `error` says why in one line (transfer error, HTTP status, size cap).
#include <string>

namespace ed::net {

struct HttpResponse {
  std::string url;
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

}  // namespace ed::net
