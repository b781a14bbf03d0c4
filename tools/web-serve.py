#!/usr/bin/env python3
"""Serves the browser build (a folder with index.html, eightdoors.js/.wasm/.data) over HTTP.

    tools/web-serve.py DIR [--host 127.0.0.1] [--port 8080]

What the page needs of its server: the WebAssembly type (browsers compile .wasm while it
downloads only when it comes as application/wasm), gzip for a browser that accepts it (the
code and the texts shrink to a third), and no caching, so a rebuilt game is the one loaded.
The page uses no threads, so it needs no cross-origin isolation headers.
Listens on 127.0.0.1 unless --host names another address.
"""
import argparse
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}
COMPRESSED = {}  # path -> (mtime, gzip bytes)


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().do_GET()
        mtime = os.path.getmtime(path)
        cached = COMPRESSED.get(path)
        if not cached or cached[0] != mtime:
            with open(path, "rb") as f:
                cached = (mtime, gzip.compress(f.read(), compresslevel=6))
            COMPRESSED[path] = cached
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(cached[1])))
        self.end_headers()
        self.wfile.write(cached[1])

    def log_message(self, fmt, *args):
        if os.environ.get("ED_WEB_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build")
    parser.add_argument("dir")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"web-serve: no index.html in {args.dir} (build the web preset first)")
    handler = lambda *a, **k: Handler(*a, directory=args.dir, **k)
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    print(f"web-serve: http://{args.host}:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
