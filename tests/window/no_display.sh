#!/usr/bin/env bash
# A display that refuses the connection: the program says it has no display on
# standard error and ends with a non-zero code within seconds, instead of
# running on without a window.
set -euo pipefail
bin="${1:?usage: $0 path/to/corvane}"
python3 - "$bin" <<'EOF'
import os, socket, subprocess, sys, time

# A TCP port of an X display number that is bound but not listening: a
# connection to it is refused at once.
for n in range(300, 900):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", 6000 + n))
        break
    except OSError:
        s.close()
else:
    sys.exit("FAIL: no free port for the refusing display")

env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
env["DISPLAY"] = "127.0.0.1:%d" % n
# A driver that draws nowhere must not be taken even when asked for.
env["SDL_VIDEODRIVER"] = "offscreen"
env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
start = time.monotonic()
try:
    r = subprocess.run([sys.argv[1]], env=env, capture_output=True, text=True, timeout=30)
except subprocess.TimeoutExpired:
    sys.exit("FAIL: the program still ran 30 s after the display refused it")
took = time.monotonic() - start
if r.returncode == 0:
    sys.exit("FAIL: exit code 0 without a display")
if "Corvane: no display" not in r.stderr:
    sys.exit("FAIL: no message on standard error: %r" % r.stderr)
if took > 10:
    sys.exit("FAIL: it took %.1f s to give up" % took)
print("PASS: a refused display ended Corvane with code %d after %.2f s: %s"
      % (r.returncode, took, r.stderr.strip().splitlines()[-1]))
EOF
