#!/usr/bin/env python3
"""Runs a command and reports its wall time and peak memory.

Peak memory is the sum, over the command's process and every process it
starts (helpers included), of each one's VmHWM from /proc, polled until the
command ends. Prints one line:  wall_ms=<t> peak_kb=<k> processes=<n>
and passes the command's own output through.
"""
import os
import subprocess
import sys
import time


def children_of():
    parents = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as stat:
                fields = stat.read().rsplit(')', 1)[1].split()
            parents.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError):
            pass
    return parents


def tree(root):
    parents = children_of()
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo.extend(parents.get(pid, []))
    return found


def vmhwm_kb(pid):
    try:
        with open(f'/proc/{pid}/status') as status:
            for line in status:
                if line.startswith('VmHWM:'):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    start = time.monotonic()
    child = subprocess.Popen(sys.argv[1:])
    peaks = {}
    while child.poll() is None:
        for pid in tree(child.pid):
            peaks[pid] = max(peaks.get(pid, 0), vmhwm_kb(pid))
        time.sleep(0.02)
    wall_ms = (time.monotonic() - start) * 1000
    print(f'wall_ms={wall_ms:.0f} peak_kb={sum(peaks.values())} processes={len(peaks)} exit={child.returncode}',
          flush=True)
    return child.returncode


if __name__ == '__main__':
    sys.exit(main())
