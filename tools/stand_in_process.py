"""The stand-in as a process the tools start, and the requests they send it over loopback."""

import email
import email.policy
import json
import os
import signal
import socket
import subprocess
import time
import urllib.error
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build/backend/torvanel_backend")
PASSWORD = "Probe-pass-2027!"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class StandIn:
    """The program on a free loopback port with the data folder `data`; its output goes to
    `log_path` when one is given. Waits until it answers."""

    def __init__(self, program, data, log_path=None, arguments=()):
        self.port = free_port()
        self.data = data
        self.log_path = log_path
        self.log = open(log_path, "wb") if log_path else subprocess.DEVNULL
        self.process = subprocess.Popen(
            [program, "--host", "127.0.0.1", "--port", str(self.port), "--data", data,
             "--quick-password-hashes", *arguments],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.base = "http://127.0.0.1:%d/api/v1" % self.port
        for _ in range(400):
            try:
                if self.send("GET", "/system/health")[0] == 200:
                    return
            except OSError:
                pass
            if self.process.poll() is not None:
                break
            time.sleep(0.025)
        raise RuntimeError("the stand-in did not start")

    def send(self, method, path, body=None, token=None):
        """The status, the content type and the bytes of the answer."""
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method)
        if data is not None:
            request.add_header("Content-Type", "application/json")
        if token:
            request.add_header("Authorization", "Bearer " + token)
        try:
            with urllib.request.urlopen(request, timeout=30) as reply:
                return reply.status, reply.headers.get("Content-Type", ""), reply.read()
        except urllib.error.HTTPError as error:
            return error.code, error.headers.get("Content-Type", ""), error.read()

    def send_json(self, method, path, body=None, token=None):
        """The status and the parsed answer (None when it is no JSON)."""
        status, _, answer = self.send(method, path, body, token)
        try:
            return status, json.loads(answer or b"null")
        except ValueError:
            return status, None

    def log_text(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def mails_to(self, address):
        """The decoded bodies of the mails to `address` in the outbox, oldest first: where the
        links the stand-in sends are read, since its log keeps them masked."""
        folder = os.path.join(self.data, "outbox")
        bodies = []
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        for name in names:
            if not name.endswith(".eml"):
                continue
            with open(os.path.join(folder, name), "rb") as f:
                message = email.message_from_binary_file(f, policy=email.policy.default)
            if address.lower() not in str(message.get("To", "")).lower():
                continue
            parts = [part for part in message.walk() if part.get_content_maintype() == "text"]
            bodies.append("\n".join(part.get_content() for part in parts))
        return bodies

    def kill(self):
        """Ends it as a crash would (SIGKILL)."""
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def sign_up(stand_in, email):
    """Registers a user and gives the session's token."""
    status, body = stand_in.send_json("POST", "/auth/register", {
        "name": "Probe", "email": email, "password": PASSWORD,
        "password_confirmation": PASSWORD, "user_type": "fabricator"})
    if status != 201:
        raise RuntimeError("registration failed: %d %s" % (status, json.dumps(body)[:200]))
    return body["data"]["token"]
