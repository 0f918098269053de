"""A plain HTTP proxy on a free loopback port, for the host's tests: it prints "port N" first,
then "proxied METHOD URL" for each request it forwards, and forwards each as it came, to the
address given as its argument (the URL's port kept) or else to the URL's host.

Usage: forwarding_proxy.py [ADDRESS]"""
import http.client
import http.server
import sys
import urllib.parse

ADDRESS = sys.argv[1] if len(sys.argv) > 1 else None

HOP_BY_HOP = {"connection", "proxy-connection", "keep-alive", "transfer-encoding", "te",
              "trailer", "upgrade", "proxy-authorization", "content-length"}


class Forwarder(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def forward(self):
        print("proxied", self.command, self.path, flush=True)
        target = urllib.parse.urlsplit(self.path)
        body = self.rfile.read(int(self.headers.get("Content-Length") or 0))
        headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_BY_HOP}
        upstream = http.client.HTTPConnection(
            ADDRESS or target.hostname, target.port or 80, timeout=30)
        path = target.path + ("?" + target.query if target.query else "")
        upstream.request(self.command, path, body=body or None, headers=headers)
        answer = upstream.getresponse()
        data = answer.read()
        self.send_response(answer.status)
        for key, value in answer.getheaders():
            if key.lower() not in HOP_BY_HOP:
                self.send_header(key, value)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = do_POST = do_PUT = do_PATCH = do_DELETE = do_HEAD = forward

    def log_message(self, *arguments):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Forwarder)
print(f"port {server.server_address[1]}", flush=True)
server.serve_forever()
