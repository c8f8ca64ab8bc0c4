#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 the way the browser build needs it.

    scripts/web-serve.py [--root DIR] [--port N] [--cors]

Port 0 picks a free port; the line printed when the server is ready gives the address.
"""
import argparse
import email.utils
import gzip
import http.server
import os
import shutil
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
}
# Worth compressing on the fly; wasm and data should come precompressed (FILE.gz) from the build.
TEXT_TYPES = ("text/", "application/json", "application/manifest+json", "image/svg+xml")


def accepts_gzip(header):
    for part in header.lower().split(","):
        coding, *params = [p.strip() for p in part.split(";")]
        if coding in ("gzip", "*"):
            q = next((p[2:] for p in params if p.startswith("q=")), "1")
            try:
                return float(q) > 0
            except ValueError:
                return False
    return False


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    cors = False
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.respond(with_body=True)

    def do_HEAD(self):
        self.respond(with_body=False)

    def do_OPTIONS(self):
        self.send_response(204 if self.cors else 405)
        self.send_header("Content-Length", "0")
        if not self.cors:
            self.send_header("Allow", "GET, HEAD")
        self.end_headers()

    def end_headers(self):
        if self.cors:
            self.send_header("Access-Control-Allow-Origin", "*")
            self.send_header("Access-Control-Allow-Methods", "GET, HEAD, OPTIONS")
            self.send_header("Access-Control-Allow-Headers", "*")
            self.send_header("Access-Control-Expose-Headers", "Content-Length, Content-Encoding, ETag")
            self.send_header("Access-Control-Max-Age", "600")
        super().end_headers()

    def respond(self, with_body):
        url = urllib.parse.urlsplit(self.path)
        url_path = urllib.parse.unquote(url.path)
        parts = url_path.split("/")
        if any(p in ("..", ".") or "\\" in p or "\0" in p for p in parts):
            return self.send_text(404, "not found\n", with_body)
        path = os.path.join(self.root, *[p for p in parts if p])
        if os.path.isdir(path):
            if not url_path.endswith("/"):
                # The page's relative addresses only work from inside its folder.
                self.send_response(301)
                self.send_header("Location", url._replace(scheme="", netloc="", path=url.path + "/").geturl())
                self.send_header("Content-Length", "0")
                return self.end_headers()
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.send_text(404, "not found\n", with_body)

        content_type = TYPES.get(os.path.splitext(path)[1].lower(), "application/octet-stream")
        wants_gzip = accepts_gzip(self.headers.get("Accept-Encoding", ""))
        precompressed = path + ".gz"
        # A FILE.gz older than FILE is from an earlier build: never serve it.
        if wants_gzip and os.path.isfile(precompressed) and os.path.getmtime(precompressed) >= os.path.getmtime(path):
            encoding, source, body = "gzip", precompressed, None
        elif wants_gzip and content_type.startswith(TEXT_TYPES):
            with open(path, "rb") as f:
                encoding, source, body = "gzip", path, gzip.compress(f.read(), compresslevel=6, mtime=0)
        else:
            encoding, source, body = None, path, None
        stat = os.stat(source)
        etag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}{"-gz" if encoding else ""}"'
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_common_headers()
            return self.end_headers()

        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body) if body is not None else stat.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_common_headers()
        self.end_headers()
        if not with_body:
            return
        if body is not None:
            self.wfile.write(body)
        else:
            with open(source, "rb") as f:
                shutil.copyfileobj(f, self.wfile)

    def send_common_headers(self):
        # File names carry no version, so every file is checked with the server each time; the
        # service worker is what keeps a release for offline starts.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")

    def send_text(self, status, text, with_body):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_request(self, code="-", size="-"):
        # Quiet: only requests that failed are worth a line.
        if isinstance(code, int) and code >= 400:
            self.log_message('"%s" %s', self.requestline, code)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that drops a connection mid-transfer is no news.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Serve a folder on 127.0.0.1 for the browser build.")
    parser.add_argument("--root", default=".", help="the folder to serve (default: the current one)")
    parser.add_argument("--port", type=int, default=8080, help="the port (0 picks a free one; default 8080)")
    parser.add_argument("--cors", action="store_true", help="let pages of any origin read the files")
    args = parser.parse_args()
    if not os.path.isdir(args.root):
        parser.error(f"no folder {args.root}")
    Handler.root = os.path.abspath(args.root)
    Handler.cors = args.cors
    try:
        server = Server(("127.0.0.1", args.port), Handler)
    except OSError as error:
        parser.exit(1, f"web-serve.py: cannot listen on 127.0.0.1:{args.port}: {error.strerror}\n")
    print(f"Serving {Handler.root} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
