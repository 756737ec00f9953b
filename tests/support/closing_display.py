#!/usr/bin/env python3
"""A display in front of a real X server (DISPLAY when started) that stops taking clients, in one of two ways:

  first-only   serves its first client only: every later connection is closed as soon as it is made;
  resetting    serves clients while any is connected; once the last one has left, every later connection is
               closed, as a bare server is unreachable while it resets when its last client leaves.

Listens on a display number of its own and prints it on its first line once it listens. Runs until it is killed.
Usage: closing_display.py first-only|resetting
"""
import os
import selectors
import socket
import sys


def x_socket_name(number):
    return "\0/tmp/.X11-unix/X%d" % number


def listen_on_free_display():
    """Binds the first free display number from 200 on (Linux abstract socket, where X clients look first)."""
    for number in range(200, 1000):
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            listener.bind(x_socket_name(number))
        except OSError:
            listener.close()
            continue
        listener.listen(8)
        return number, listener
    sys.exit("no free display number")


def upstream_socket():
    number = os.environ["DISPLAY"].lstrip(":").split(".")[0]
    upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    upstream.connect(x_socket_name(int(number)))
    return upstream


class Relay:
    def __init__(self, mode):
        self.mode = mode
        self.selector = selectors.DefaultSelector()
        self.peers = {}
        self.closed_down = False

    def accept(self, listener):
        client, _ = listener.accept()
        if self.closed_down:
            client.close()
            return
        if self.mode == "first-only":
            self.closed_down = True
        upstream = upstream_socket()
        self.peers[client] = upstream
        self.peers[upstream] = client
        self.selector.register(client, selectors.EVENT_READ)
        self.selector.register(upstream, selectors.EVENT_READ)

    def forward(self, end):
        data = end.recv(65536)
        if data:
            self.peers[end].sendall(data)
            return
        # One side has gone: the connection ends on both.
        other = self.peers.pop(end)
        self.peers.pop(other)
        for side in (end, other):
            self.selector.unregister(side)
            side.close()
        if not self.peers:
            self.closed_down = True

    def run(self):
        number, listener = listen_on_free_display()
        print(number, flush=True)
        self.selector.register(listener, selectors.EVENT_READ)
        while True:
            for key, _ in self.selector.select():
                if key.fileobj is listener:
                    self.accept(listener)
                elif key.fileobj in self.peers:
                    self.forward(key.fileobj)


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("first-only", "resetting"):
        sys.exit(__doc__)
    Relay(sys.argv[1]).run()
