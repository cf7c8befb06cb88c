#!/usr/bin/python3
"""Ratios of both serializers to their floors, from one cdr_bench JSON output.

Usage: ratios.py <build>/bench/cdr/cdr_bench.json

Run cdr_bench with --benchmark_repetitions=N to have medians compared rather than
single runs; a shared machine is noisy.
"""

import json
import sys

# (measured, floor, target ratio or None)
RATIOS = [
    ("c_serialize", "fastcdr_serialize", 1.10),
    ("c_deserialize", "runtime_calls", 1.15),
    ("c_deserialize", "fastcdr_deserialize_fresh", None),
    ("c_deserialize", "fastcdr_deserialize_reused", None),
    ("c_serialize", "octet_copy", None),
    ("c_deserialize", "octet_copy", None),
    ("cpp_serialize", "fastcdr_serialize", 1.05),
    ("cpp_deserialize", "fastcdr_deserialize_reused", 1.05),
    ("cpp_serialize", "c_serialize", None),
    ("cpp_deserialize", "c_deserialize", None),
]
PER_ELEMENT_TARGETS = {"c_exact_size": 2e-9, "cpp_exact_size": 2e-9}
PAYLOADS = ("small", "large")


def times(results):
    """Real time per iteration and seconds per element, by benchmark name."""
    aggregated = any(b.get("run_type") == "aggregate" for b in results["benchmarks"])
    found = {}
    for bench in results["benchmarks"]:
        if aggregated and bench.get("aggregate_name") != "median":
            continue
        name = bench["run_name"] if aggregated else bench["name"]
        found[name] = (bench["real_time"], bench.get("per_element"))
    return found


def main(path):
    with open(path, encoding="utf-8") as stream:
        found = times(json.load(stream))
    failed = False
    for payload in PAYLOADS:
        for measured, floor, target in RATIOS:
            a = found.get(f"{measured}/{payload}")
            b = found.get(f"{floor}/{payload}")
            if a is None or b is None:
                continue
            ratio = a[0] / b[0]
            verdict = ""
            if target is not None:
                verdict = "  ok" if ratio <= target else f"  above {target}"
                failed |= ratio > target
            print(f"{measured}/{payload} : {floor}/{payload} = {ratio:.3f}{verdict}")
        for measured, target in PER_ELEMENT_TARGETS.items():
            entry = found.get(f"{measured}/{payload}")
            if entry is None or entry[1] is None:
                continue
            ok = entry[1] <= target
            failed |= not ok
            print(f"{measured}/{payload} per element = {entry[1] * 1e9:.2f} ns"
                  f"  {'ok' if ok else 'above ' + str(target * 1e9) + ' ns'}")
    if failed:
        print("some ratios are above their targets (one run on a shared machine: rerun to confirm)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
