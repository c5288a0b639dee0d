"""One way to start an X server for the end-to-end harness and the measuring scripts: Xvfb on a
display number it picks itself (-displayfd), so that runs side by side never meet."""
import os
import subprocess


class XServer:
    def __init__(self, size="960x540"):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


if __name__ == "__main__":
    # For a shell script: starts one at the size given (960x540 unless told), says its display on
    # a line, and stops it on SIGTERM or when its standard input closes (the script ended).
    import signal
    import sys

    server = XServer(sys.argv[1] if len(sys.argv) > 1 else "960x540")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        print(server.display, flush=True)
        sys.stdin.read()
    finally:
        server.stop()
