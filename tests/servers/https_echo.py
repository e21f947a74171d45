"""A loopback HTTPS server for the network tests.

Usage: https_echo.py FOLDER COUNT. It makes a certificate for 127.0.0.1 in FOLDER (cert.pem), prints "PORT n",
answers COUNT connections at most and stops, or stops after a minute whatever happens. It parses every query by
its own strict rules: only unreserved characters, percent escapes, "&" and "=", the values UTF-8.
"""

import hashlib
import http.server
import json
import os
import socket
import ssl
import socketserver
import subprocess
import sys
import threading
import time
import zlib

UNRESERVED = set(b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~")


def decode(text):
    raw = text.encode("ascii")
    out, i = bytearray(), 0
    while i < len(raw):
        if raw[i] == ord("%"):
            if len(raw[i + 1 : i + 3]) != 2:
                raise ValueError("short escape")
            out.append(int(raw[i + 1 : i + 3].decode("ascii"), 16))
            i += 3
        elif raw[i] in UNRESERVED:
            out.append(raw[i])
            i += 1
        else:
            raise ValueError("not encoded: " + chr(raw[i]))
    return out.decode("utf-8", errors="strict")


def parse_query(query):
    pairs = []
    for pair in query.split("&") if query else []:
        key, equals, value = pair.partition("=")
        if not equals:
            raise ValueError("no value")
        pairs.append([decode(key), decode(value)])
    return pairs


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def answer(self, body):
        try:
            self.respond(body)
        finally:
            self.server.count("handled")

    def respond(self, body):
        path, _, query = self.path.partition("?")
        print("GOT " + path, flush=True)
        path = path.removeprefix("/base")
        if path == "/fail/500":
            return self.reply(500, b"broken")
        if path == "/fail/drop":
            self.close_connection = True
            self.request.shutdown(socket.SHUT_RDWR)
            return
        if path == "/big":
            return self.reply(200, b"x" * (5 << 20))
        if path.startswith("/hostile/"):
            return self.hostile(path.removeprefix("/hostile/"))
        if path == "/hold":
            time.sleep(1)
        try:
            pairs = parse_query(query)
        except (ValueError, UnicodeDecodeError) as error:
            return self.reply(400, str(error).encode())
        try:
            self.echo(path, pairs, body)
        finally:
            print("SENT " + path, flush=True)

    def hostile(self, kind):
        """Replies that must not pass for a file. Those that end by themselves send a short body, then close the
        connection."""
        self.close_connection = True
        if kind in ("flood", "line", "cookies", "chunks", "drip", "drip-chunked", "slow"):
            return self.endless(kind)
        if kind in ("headers", "wide"):  # 2 MiB, or 240 kB, of headers before a body of two bytes
            self.send_response(200)
            count, size = (2048, 1000) if kind == "headers" else (60, 4000)
            for number in range(count):
                self.send_header("X-Pad-%d" % number, "p" * size)
            self.send_header("Content-Length", "2")
            self.end_headers()
            self.wfile.write(b"ok")
            return self.close_cleanly()
        if kind in ("gzip", "deflate"):  # 10 kB that open to 10 MB
            packed = zlib.compressobj(9, zlib.DEFLATED, 31 if kind == "gzip" else 15)
            body = packed.compress(bytes(10 << 20)) + packed.flush()
            self.send_response(200)
            self.send_header("Content-Encoding", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return self.close_cleanly()
        status, length = {
            "negative": (200, "-5"),
            "huge": (200, "9" * 20),
            "part": (206, "3"),
            "short": (200, "100"),
        }[kind]
        self.send_response(status)
        self.send_header("Content-Length", length)
        self.end_headers()
        self.wfile.write(b"abc")
        self.close_cleanly()

    def endless(self, kind):
        """Replies that would go on for gigabytes or for minutes: each stops once the client has hung up, and then
        prints "WROTE" and the bytes it wrote."""
        wrote = 0

        def write(data, pause=0):
            nonlocal wrote
            self.wfile.write(data)
            self.wfile.flush()
            wrote += len(data)
            time.sleep(pause)

        try:
            write(b"HTTP/1.1 200 OK\r\n")
            if kind == "flood":  # 2 GB of headers
                while wrote < 2 << 30:
                    write(b"".join(b"X-Flood-%d: %s\r\n" % (wrote + n, b"p" * 990) for n in range(64)))
            elif kind == "line":  # one header line that never ends
                write(b"X-Line: ")
                while wrote < 2 << 30:
                    write(b"p" * 65536)
            elif kind == "cookies":  # 5,000 cookies, 430 kB, before a short body
                for number in range(5000):
                    write(b"Set-Cookie: c%d=%s; Path=/\r\n" % (number, b"v" * 60))
                write(b"Content-Length: 2\r\n\r\nok")
            elif kind == "chunks":  # chunks that never end
                write(b"Transfer-Encoding: chunked\r\n\r\n")
                while wrote < 2 << 30:
                    write(b"1000\r\n" + b"c" * 4096 + b"\r\n")
            elif kind == "drip":  # a byte at a time of a stated length
                write(b"Content-Length: 100000\r\n\r\n")
                while True:
                    write(b"d", 0.2)
            elif kind == "drip-chunked":
                write(b"Transfer-Encoding: chunked\r\n\r\n")
                while True:
                    write(b"1\r\nd\r\n", 0.2)
            elif kind == "slow":  # fast enough never to stall, too slow to end in time
                write(b"Content-Length: 100000\r\n\r\n")
                while True:
                    write(b"s" * 200, 0.05)
        except OSError:
            pass
        finally:
            print("WROTE %d" % wrote, flush=True)

    def close_cleanly(self):
        """Ends the secure session as a well-behaved server does, so that the client reads all that came. The client's
        own ending is not waited for."""
        self.request.settimeout(0.1)
        try:
            self.request.unwrap()
        except OSError:
            pass

    def echo(self, path, pairs, body):
        echo = {
            "method": self.command,
            "path": self.path.partition("?")[0],
            "query": pairs,
            "content_type": self.headers.get("Content-Type", ""),
            "cache_control": self.headers.get_all("Cache-Control", []),
            "body_md5": hashlib.md5(body).hexdigest(),
        }
        self.reply(200, json.dumps(echo, ensure_ascii=False).encode("utf-8"))

    def do_GET(self):
        self.answer(b"")

    def do_POST(self):
        self.answer(self.rfile.read(int(self.headers.get("Content-Length", "0"))))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True

    def __init__(self, context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context, self.handled, self.refused = context, 0, 0
        self.lock = threading.Lock()
        self.timeout = 0.5

    def count(self, what):
        with self.lock:
            setattr(self, what, getattr(self, what) + 1)

    def finished(self):
        with self.lock:
            return self.handled + self.refused

    def get_request(self):
        connection, address = self.socket.accept()
        connection.settimeout(10)
        return self.context.wrap_socket(connection, server_side=True, do_handshake_on_connect=False), address

    def finish_request(self, request, client_address):
        try:
            request.do_handshake()
        except OSError:
            self.count("refused")
            return
        super().finish_request(request, client_address)


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days", "1",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = Server(context)
    print("PORT %d" % server.server_address[1], flush=True)
    deadline = time.monotonic() + 60
    while server.finished() < count and time.monotonic() < deadline:
        server.handle_request()
    server.server_close()


main()
