#!/usr/bin/env python3
"""desktop-start.py <taviro_start_probe> <sample data root> [runs]: times the desktop's start
from before its process is created until its main window is shown, on Qt's offscreen platform
with the sample delivery chosen, as many runs as asked (3 by default), one line each in ms.
The settings live in a temporary folder, so nothing of the machine's or the user's is read."""
import os
import subprocess
import sys
import tempfile
import time


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    probe, root = sys.argv[1], os.path.abspath(sys.argv[2])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    with tempfile.TemporaryDirectory(prefix="taviro-start-") as work:
        config = os.path.join(work, "config", "Taviro")
        os.makedirs(config)
        with open(os.path.join(config, "Taviro.ini"), "w", encoding="utf-8") as ini:
            ini.write(f"[Taviro System]\nHomeDir={root}/\n[Taviro Options]\nStartWindow=0\n")
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), HOME=work,
                   QT_QPA_PLATFORM="offscreen")
        for run in range(1, runs + 1):
            start = time.monotonic()
            probe_run = subprocess.Popen([probe, "set:Prod§Nordhalde 2026-11"], env=env,
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                         text=True)
            line = probe_run.stdout.readline()
            shown = time.monotonic() - start
            probe_run.wait(timeout=60)
            if line.strip() != "shown":
                sys.exit(f"run {run}: the desktop ended without showing its window "
                         f"(exit code {probe_run.returncode})")
            print(f"run {run}: main window shown after {shown * 1000:.0f} ms")


if __name__ == "__main__":
    main()
