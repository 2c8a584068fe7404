#!/usr/bin/env python3
"""Runs the start-up benchmark of two or more builds in turns, in one run, and prints medians.

  startup_turns.py [--rounds R] [--turns T] NAME=PATH [NAME=PATH ...]

PATH is a build's startup_bench (its startup_peer beside it). Each turn runs every build once
with R rounds, the order turning round from one turn to the next, so that a machine that grows
busier or quieter during the run weighs on every build alike. For each build and case
(stand-alone, 12-unit stack) it prints the median over the turns of the run's median start to
first LEDs drawn and of its first activation (reads, panels), and, for every build after the
first, the median of the per-turn ratios of its first-LEDs time to the first build's.
For a display server without a desktop, run it under
xvfb-run -a -s "-screen 0 1280x1024x24".
"""

import argparse
import re
import statistics
import subprocess
import sys

CASES = [('stand-alone', 'stand-alone'), ('stack of 12', '12-unit stack')]
LEDS = re.compile(r'first LEDs drawn: min [0-9.]+ s, median ([0-9.]+) s.*\((\w+)\)')
ACTIVATION = re.compile(r'first activation \(reads, panels\) ([0-9.]+) s')


def run_once(path, rounds):
    """{case: (first LEDs, first activation)} and the platform of one run of the benchmark."""
    out = subprocess.run([path, str(rounds)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         text=True, check=True).stdout
    figures, case, platform = {}, None, ''
    for line in out.splitlines():
        for prefix, name in CASES:
            if line.startswith(prefix):
                case = name
        leds = LEDS.search(line)
        if leds and case:
            figures[case] = [float(leds.group(1)), None]
            platform = leds.group(2)
        activation = ACTIVATION.search(line)
        if activation and case in figures:
            figures[case][1] = float(activation.group(1))
    if len(figures) != len(CASES):
        sys.exit(f'{path}: no figures in its output:\n{out}')
    return figures, platform


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--rounds', type=int, default=5, help='rounds of each run (default 5)')
    parser.add_argument('--turns', type=int, default=4, help='runs of each build (default 4)')
    parser.add_argument('builds', nargs='+', metavar='NAME=PATH')
    args = parser.parse_args()
    builds = [b.split('=', 1) for b in args.builds]
    if any(len(b) != 2 for b in builds):
        parser.error('each build is NAME=PATH')

    runs = {name: [] for name, _ in builds}
    platforms = set()
    for turn in range(args.turns):
        order = builds if turn % 2 == 0 else list(reversed(builds))
        for name, path in order:
            figures, platform = run_once(path, args.rounds)
            platforms.add(platform)
            runs[name].append(figures)
            print(f'turn {turn + 1} {name}: ' + ', '.join(
                f'{case} {leds:.3f} s (activation {act:.3f} s)' for case, (leds, act) in figures.items()),
                flush=True)

    first = builds[0][0]
    print(f'medians over {args.turns} turns of {args.rounds} rounds ({", ".join(sorted(platforms))}):')
    for name, _ in builds:
        parts = []
        for _, case in CASES:
            leds = statistics.median(r[case][0] for r in runs[name])
            act = statistics.median(r[case][1] for r in runs[name])
            part = f'{case} first LEDs {leds:.3f} s, first activation {act:.3f} s'
            if name != first:
                ratios = [r[case][0] / b[case][0] for r, b in zip(runs[name], runs[first])]
                part += f', / {first} {statistics.median(ratios):.2f} ({min(ratios):.2f}-{max(ratios):.2f})'
            parts.append(part)
        print(f'  {name}: ' + '; '.join(parts))


if __name__ == '__main__':
    main()
