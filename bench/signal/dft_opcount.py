#!/usr/bin/env python3
"""Floating-point instruction counts of one complex DFT, ours and FFTW's.

Builds dft_opcount.cpp against build/bench's libraries, plans FFTW's
transforms natively with FFTW_MEASURE (wisdom saved, so the counted plan is
the natively chosen one), runs ITERS transforms of each kind under callgrind
with the profile collected only inside the transform loop, and joins the
per-instruction execution counts with objdump's disassembly of each object.
Prints per transform: vector adds (add, sub, addsub), muls, FMAs, the lanes
they carry (FMA twice), shuffles, loads, stores and all instructions, and
FFTW's own fftw_flops figures (vector operations for its SIMD codelets).

    bench/signal/dft_opcount.py [--iters K] [--keep DIR] [--lib DIR] N...

--lib names the build directory whose libraries are counted (default
build/bench; build/v4 for the AVX-512 build).
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LIB = os.path.join(ROOT, "build", "bench")

FMA = re.compile(r"^vf(n?m(add|sub)(sub|add)?)\d{3}")
ARITH = [
    ("add", re.compile(r"^v?(add|sub|addsub)(p|s)[sd]$")),
    ("mul", re.compile(r"^v?mul(p|s)[sd]$")),
    ("div", re.compile(r"^v?(div|sqrt)(p|s)[sd]$")),
    ("xor", re.compile(r"^v?(xor|and|andn|or)p[sd]$")),
    ("shuf", re.compile(r"^v?(shuf|unpck[lh]|permil|perm2f128|perm2i128|permps|permpd|permq|permd|"
                        r"insertf128|inserti128|extractf128|extracti128|blendp|blendvp|movsldup|"
                        r"movshdup|movddup|pshufd|palignr|movlhps|movhlps|insertps|"
                        r"punpck[lh]qdq|pblendd|blendps|blendpd)")),
]


def classify(mn, ops):
    if FMA.match(mn):
        kind = "fma"
    else:
        kind = None
        for k, rx in ARITH:
            if rx.match(mn):
                kind = k
                break
    mem = "(" in ops
    if kind is None:
        if mn.startswith(("vmov", "mov", "vbroadcast", "vmaskmov", "vgather", "vpbroadcast")) and mem:
            # AT&T: the destination is last
            kind = "store" if ops.rstrip().endswith(")") else "load"
        else:
            return None, 0
    elif mem and kind != "store":
        pass  # an arithmetic op with a memory source also loads; counted as arithmetic
    width = 8 if "%ymm" in ops else 4 if "%xmm" in ops else 0
    if "%zmm" in ops:
        width = 16
    # lanes in 32-bit units: ps/pd from the register width, ss/sd one element
    if re.search(r"s[sd]$", mn) or re.search(r"\d{3}s[sd]$", mn):
        lanes32 = 1 if mn.endswith("ss") else 2
    else:
        lanes32 = width
    return kind, lanes32


def disasm(obj, cache):
    if obj in cache:
        return cache[obj]
    table = {}
    out = subprocess.run(["objdump", "-d", "--no-show-raw-insn", obj], capture_output=True, text=True).stdout
    for line in out.splitlines():
        m = re.match(r"^\s*([0-9a-f]+):\s+(\S+)\s*(.*)$", line)
        if m:
            table[int(m.group(1), 16)] = (m.group(2), m.group(3))
    cache[obj] = table
    return table


def parse(path, cache):
    counts = collections.Counter()
    lanes = collections.Counter()
    total = 0
    obj = None
    skip = False
    with open(path) as f:
        for line in f:
            if line.startswith("ob="):
                obj = line[3:].strip()
                continue
            if line.startswith("calls="):
                skip = True
                continue
            if not line.startswith("0x"):
                continue
            if skip:
                skip = False
                continue
            parts = line.split()
            addr, n = int(parts[0], 16), int(parts[-1])
            total += n
            ins = disasm(obj, cache).get(addr)
            if ins is None:
                counts["unknown"] += n
                continue
            kind, l32 = classify(*ins)
            if kind:
                counts[kind] += n
                lanes[kind] += n * l32
    return total, counts, lanes


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--iters", type=int, default=0, help="transforms per count (default: about 2e6 / N, at least 4)")
    ap.add_argument("--keep", default=None)
    ap.add_argument("--lib", default=LIB, help="build directory of the libraries (default build/bench)")
    ap.add_argument("lengths", nargs="+", type=int)
    a = ap.parse_args()
    work = a.keep or tempfile.mkdtemp(prefix="dft_opcount_")
    os.makedirs(work, exist_ok=True)
    exe = os.path.join(work, "opcount")
    lib = os.path.abspath(a.lib)
    subprocess.run(["g++", "-O2", "-std=c++17", "-I" + os.path.join(ROOT, "include"), "-I" + ROOT, os.path.join(HERE, "dft_opcount.cpp"),
                    "-o", exe, "-L" + lib, "-lovksd1", "-lovkcore", "-lfftw3", "-lfftw3f", "-ldl", "-Wl,-rpath," + lib], check=True)
    wis = os.path.join(work, "wis")
    flops = {}
    out = subprocess.run([exe, "plan", wis] + [str(n) for n in a.lengths], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines()[1:]:
        n, p, d, ad, mu, fm = line.split()
        flops[(int(n), p, d)] = (float(ad), float(mu), float(fm))
    cache = {}
    print("n prec dir who | add mul fma (vector instr.) | lanes32: add mul fma | flops | shuf xor load store | instr"
          " | fftw_flops add mul fma")
    for n in a.lengths:
        iters = a.iters or max(4, 2000000 // n)
        for p in ("s", "d"):
            for d in ("fwd", "inv"):
                for who in ("ovk", "fftw"):
                    cg = os.path.join(work, f"cg.{who}.{n}.{p}.{d}")
                    fn = "*countedOvk*" if who == "ovk" else "*countedFftw*"
                    subprocess.run(["valgrind", "--tool=callgrind", "--dump-instr=yes", "--compress-pos=no",
                                    "--compress-strings=no", "--toggle-collect=" + fn, "--callgrind-out-file=" + cg,
                                    exe, "run", wis, who, str(n), p, d, str(iters)],
                                   capture_output=True, check=True)
                    total, c, l = parse(cg, cache)
                    per = lambda x: x / iters
                    # lanes in elements of the precision: 32-bit units / (1 or 2)
                    e = 1 if p == "s" else 2
                    la, lm, lf = per(l["add"]) / e, per(l["mul"]) / e, per(l["fma"]) / e
                    ff = flops[(n, p, d)]
                    print(f"{n} {p} {d} {who} | {per(c['add']):.0f} {per(c['mul']):.0f} {per(c['fma']):.0f} | "
                          f"{la:.0f} {lm:.0f} {lf:.0f} | {la + lm + 2 * lf:.0f} | {per(c['shuf']):.0f} {per(c['xor']):.0f} "
                          f"{per(c['load']):.0f} {per(c['store']):.0f} | {per(total):.0f} | "
                          f"{ff[0]:.0f} {ff[1]:.0f} {ff[2]:.0f}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
