#!/usr/bin/python3
# Copyright 2026 velmora maintainers
#
# Licensed under the Apache License, Version 2.0 (the "License");
# you may not use this file except in compliance with the License.
# You may obtain a copy of the License at
#
#     http://www.apache.org/licenses/LICENSE-2.0
#
# Unless required by applicable law or agreed to in writing, software
# distributed under the License is distributed on an "AS IS" BASIS,
# WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
# See the License for the specific language governing permissions and
# limitations under the License.

"""
The benchmark report: tables, ratios to floors, fitted slopes and a picture.

Usage: report.py <dir with benchmark JSON files> <results dir>

Reads every Google Benchmark JSON file under the first directory (medians when the runs
were repeated), writes <results dir>/latest.md and <results dir>/latest.png. A benchmark
is named "<implementation>/<strings>"; OPERATIONS groups implementations into tables and
says which of them are floors, TARGETS states the goals. Benchmarks that no table names
are listed as they are, so a new suite shows up before anyone writes a table for it.
"""

import glob
import json
import math
import os
import sys

# title, implementations, floors[, paired]: every implementation is compared with every
# floor, or when paired only with the floor in its own place (each side with its own).
OPERATIONS = [
    ("Serialize a response",
     ["c_serialize", "cpp_serialize"], ["fastcdr_serialize", "octet_copy"]),
    ("Deserialize into a reused record or object",
     ["c_deserialize_reused", "cpp_deserialize_reused"],
     ["runtime_calls_reused", "fastcdr_deserialize_reused"]),
    ("Deserialize into a fresh record or object",
     ["c_deserialize_fresh", "cpp_deserialize_fresh"],
     ["runtime_calls_fresh", "fastcdr_deserialize_fresh"]),
    ("Exact serialized size", ["c_exact_size", "cpp_exact_size"], []),
    ("Python convert_from_py", ["py_convert_from_py"],
     ["py_encode_floor", "py_attributes_from_py"]),
    ("Python convert_to_py", ["py_convert_to_py"], ["py_decode_floor", "py_attributes_to_py"]),
    ("Record functions", ["response_copy", "sequence_copy", "sequence_copy_growing"], []),
    ("Service round trip",
     ["round_trip_shm", "round_trip_udp", "round_trip_cyclonedds_udp"], []),
    ("Serialize 1024 strings by their length",
     ["c_serialize_by_length", "cpp_serialize_by_length"], ["fastcdr_serialize_by_length"]),
    ("Deserialize 1024 strings by their length, reused",
     ["c_deserialize_reused_by_length", "cpp_deserialize_reused_by_length"],
     ["fastcdr_deserialize_reused_by_length"]),
    ("Walker vs CDR type supports: serialize",
     ["c_walker_serialize", "cpp_walker_serialize"], ["c_serialize", "cpp_serialize"], True),
    ("Walker vs CDR type supports: deserialize, reused",
     ["c_walker_deserialize_reused", "cpp_walker_deserialize_reused"],
     ["c_deserialize_reused", "cpp_deserialize_reused"], True),
    ("Walker vs CDR type supports: deserialize, fresh",
     ["c_walker_deserialize_fresh", "cpp_walker_deserialize_fresh"],
     ["c_deserialize_fresh", "cpp_deserialize_fresh"], True),
    ("Walker vs CDR type supports: exact size",
     ["c_walker_exact_size", "cpp_walker_exact_size"], ["c_exact_size", "cpp_exact_size"], True),
]
# The x axis of a table: what the number after the slash counts, from where to fit, and
# how many of what a time is divided by (per unit of x).
AXES = {"by_length": ("characters per string", 64, 1024, "character")}  # 1024 strings each
DEFAULT_AXIS = ("strings", 256, 1, "string")  # below 256 strings, fixed costs hide the growth

LABELS = {
    "c_serialize": "C serializer",
    "cpp_serialize": "C++ serializer",
    "fastcdr_serialize": "Fast-CDR's own operators",
    "octet_copy": "memcpy of the octets",
    "c_deserialize_reused": "C serializer",
    "cpp_deserialize_reused": "C++ serializer",
    "runtime_calls_reused": "the C read's runtime calls alone",
    "fastcdr_deserialize_reused": "Fast-CDR's own operators",
    "c_deserialize_fresh": "C serializer",
    "cpp_deserialize_fresh": "C++ serializer",
    "runtime_calls_fresh": "the C read's runtime calls alone",
    "fastcdr_deserialize_fresh": "Fast-CDR's own operators",
    "c_exact_size": "C serializer",
    "c_serialize_by_length": "C serializer",
    "cpp_serialize_by_length": "C++ serializer",
    "fastcdr_serialize_by_length": "Fast-CDR's own operators",
    "c_deserialize_reused_by_length": "C serializer",
    "cpp_deserialize_reused_by_length": "C++ serializer",
    "fastcdr_deserialize_reused_by_length": "Fast-CDR's own operators",
    "cpp_exact_size": "C++ serializer",
    "py_convert_from_py": "convert_from_py",
    "py_encode_floor": "list(map(str.encode, items))",
    "py_attributes_from_py": "the class's attribute reads",
    "py_convert_to_py": "convert_to_py",
    "py_decode_floor": "list(map(bytes.decode, items))",
    "py_attributes_to_py": "the class's construction and attribute stores",
    "round_trip_shm": "Fast DDS, shared memory",
    "round_trip_udp": "Fast DDS, UDP loopback",
    "round_trip_cyclonedds_udp": "Cyclone DDS, UDP loopback",
    "response_copy": "response copy",
    "c_walker_serialize": "walker, C tables",
    "cpp_walker_serialize": "walker, C++ tables",
    "c_walker_deserialize_reused": "walker, C tables",
    "cpp_walker_deserialize_reused": "walker, C++ tables",
    "c_walker_deserialize_fresh": "walker, C tables",
    "cpp_walker_deserialize_fresh": "walker, C++ tables",
    "c_walker_exact_size": "walker, C tables",
    "cpp_walker_exact_size": "walker, C++ tables",
    "sequence_copy": "sequence copy, no growth",
    "sequence_copy_growing": "sequence copy into an empty sequence",
}

# (description, measured, floor, subtracted from the measured or None, largest ratio)
TARGETS = [
    ("C serialize vs Fast-CDR's operators", "c_serialize", "fastcdr_serialize", None, 0.5),
    ("C++ serialize vs Fast-CDR's operators", "cpp_serialize", "fastcdr_serialize", None, 0.5),
    ("C serialize vs memcpy", "c_serialize", "octet_copy", None, 4.0),
    ("C++ serialize vs memcpy", "cpp_serialize", "octet_copy", None, 4.0),
    ("C++ deserialize, reused, vs Fast-CDR's reused read", "cpp_deserialize_reused",
     "fastcdr_deserialize_reused", None, 0.7),
    ("C deserialize, reused, vs its runtime calls", "c_deserialize_reused",
     "runtime_calls_reused", None, 1.05),
    ("convert_from_py less attribute reads vs encode floor", "py_convert_from_py",
     "py_encode_floor", "py_attributes_from_py", 1.5),
    ("convert_to_py less attribute stores vs decode floor", "py_convert_to_py",
     "py_decode_floor", "py_attributes_to_py", 1.5),
]
TARGET_SIZES = (256, 4096, 65536)
PER_STRING_TARGETS = [("exact size per string", "c_exact_size", 1e-9),
                      ("exact size per string", "cpp_exact_size", 1e-9)]


def result_files(directory):
    """Every Google Benchmark JSON file's contents under the directory."""
    for path in sorted(glob.glob(os.path.join(directory, "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as stream:
            try:
                results = json.load(stream)
            except json.JSONDecodeError:
                continue
        if "benchmarks" in results:
            yield results


def load(directory):
    """Seconds per iteration by implementation, then by number of strings; and the context."""
    times = {}
    context = None
    for results in result_files(directory):
        context = context or results.get("context")
        aggregated = any(b.get("run_type") == "aggregate" for b in results["benchmarks"])
        for bench in results["benchmarks"]:
            if aggregated and bench.get("aggregate_name") != "median":
                continue
            name = bench["run_name"] if aggregated else bench["name"]
            seconds = bench["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[
                bench.get("time_unit", "ns")]
            # "<implementation>/<strings>", perhaps followed by "/real_time".
            implementation, _, rest = name.partition("/")
            strings = rest.split("/")[0]
            size = int(strings) if strings.isdigit() else None
            times.setdefault(implementation, {})[size] = seconds
    return times, context


def duration(seconds):
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if seconds >= scale:
            return f"{seconds / scale:.3g} {unit}"
    return f"{seconds / 1e-12:.3g} ps"


def axis_of(title_or_name):
    for key, axis in AXES.items():
        if key in title_or_name:
            return axis
    return DEFAULT_AXIS


def slope(series, start):
    """Least-squares slope of log(time) against log(x), from x = start up."""
    points = [(math.log(n), math.log(t)) for n, t in series.items()
              if n is not None and n >= start and t > 0]
    if len(points) < 2:
        return None
    mean_x = sum(x for x, _ in points) / len(points)
    mean_y = sum(y for _, y in points) / len(points)
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / spread


def ratio(times, measured, floor, size, subtracted=None):
    try:
        value = times[measured][size]
        if subtracted is not None:
            value -= times[subtracted][size]
        return value / times[floor][size]
    except (KeyError, ZeroDivisionError):
        return None


def operation_table(times, title, implementations, floors, paired=False):
    names = [n for n in implementations + floors if n in times]
    if not names:
        return []
    sizes = sorted({s for n in names for s in times[n] if s is not None})
    axis, start, scale, per = axis_of(names[0])
    lines = [f"### {title}", "",
             f"| {axis} | " + " | ".join(f"{LABELS.get(n, n)}" for n in names) + " |",
             "|---:|" + "---:|" * len(names)]
    for size in sizes:
        cells = []
        for name in names:
            seconds = times[name].get(size)
            if seconds is None:
                cells.append("")
            elif size:
                cells.append(f"{duration(seconds)} ({duration(seconds / (size * scale))}/{per})")
            else:
                cells.append(duration(seconds))
        lines.append(f"| {size} | " + " | ".join(cells) + " |")
    pairs = zip(implementations, floors) if paired else [
        (m, f) for m in implementations for f in floors]
    ratios = [(m, f) for m, f in pairs if m in times and f in times]
    if ratios:
        lines += ["", "| ratio | " + " | ".join(str(s) for s in sizes) + " |",
                  "|---|" + "---:|" * len(sizes)]
        for measured, floor in ratios:
            cells = [ratio(times, measured, floor, s) for s in sizes]
            lines.append(f"| {measured} : {floor} | " + " | ".join(
                "" if c is None else f"{c:.2f}×" for c in cells) + " |")
    slopes = [(n, s) for n, s in ((n, slope(times[n], start)) for n in names) if s is not None]
    if slopes:
        lines += ["", f"Fitted slope of log(time) against log({axis}), from "
                  f"{start} {axis}: " + ", ".join(f"{n} {s:.2f}" for n, s in slopes) + "."]
    return lines + [""]


def targets_table(times):
    lines = ["### Targets", "", "| target | " + " | ".join(str(s) for s in TARGET_SIZES) +
             " | goal |", "|---|" + "---:|" * len(TARGET_SIZES) + "---|"]
    for description, measured, floor, subtracted, goal in TARGETS:
        cells = []
        for size in TARGET_SIZES:
            value = ratio(times, measured, floor, size, subtracted)
            cells.append("" if value is None else
                         f"{value:.2f}× {'ok' if value <= goal else 'missed'}")
        lines.append(f"| {description} | " + " | ".join(cells) + f" | ≤ {goal}× |")
    for description, name, goal in PER_STRING_TARGETS:
        cells = []
        for size in TARGET_SIZES:
            seconds = times.get(name, {}).get(size)
            if seconds is None:
                cells.append("")
            else:
                verdict = "ok" if seconds / size < goal else "missed"
                cells.append(f"{duration(seconds / size)} {verdict}")
        lines.append(f"| {name} {description} | " + " | ".join(cells) +
                     f" | < {duration(goal)} |")
    return lines + [""]


# middleware_bench: one call after the other, round trips in microseconds as counters;
# "round_trip_<transport>" over Fast DDS, "round_trip_<middleware>_<transport>" otherwise.
ROUND_TRIP = "round_trip_"
MIDDLEWARES = {"": "Fast DDS", "cyclonedds": "Cyclone DDS"}
TRANSPORTS = {"shm": "shared memory", "udp": "UDP loopback"}


def round_trip_table(directory):
    rows = []
    network = None
    for results in result_files(directory):
        for bench in results["benchmarks"]:
            name = bench.get("run_name", bench["name"])
            median = bench.get("aggregate_name", "median") == "median"
            if not name.startswith(ROUND_TRIP) or not median:
                continue
            network = results.get("context", {}).get("network", network)
            setup, strings = name[len(ROUND_TRIP):].split("/")[:2]
            middleware, _, transport = setup.rpartition("_")
            rows.append((MIDDLEWARES.get(middleware, middleware),
                         TRANSPORTS.get(transport, transport), int(strings),
                         bench["median_us"] * 1e-6, bench["p99_us"] * 1e-6,
                         bench["items_per_second"]))
    if not rows:
        return []
    lines = ["### Service round trips", "",
             "A C client and a C++ server in another process, one call after the other"
             + (f", in {network}" if network else "") + ".", "",
             "| middleware | transport | response | median | 99th percentile "
             "| answers per second |",
             "|---|---|---:|---:|---:|---:|"]
    for middleware, transport, strings, median, p99, rate in sorted(rows):
        lines.append(f"| {middleware} | {transport} | {strings} names | "
                     f"{duration(median)} | {duration(p99)} | {rate:.0f} |")
    return lines + [""]


def other_table(times):
    named = {n for _, i, f, *_ in OPERATIONS for n in i + f}
    others = sorted(n for n in times if n not in named and not n.startswith(ROUND_TRIP))
    if not others:
        return []
    lines = ["### Other benchmarks", "", "| benchmark | time per message |", "|---|---:|"]
    for name in others:
        for size, seconds in sorted(times[name].items(), key=lambda item: (item[0] is not None,
                                                                           item[0] or 0)):
            lines.append(f"| {name}{'' if size is None else '/' + str(size)} | "
                         f"{duration(seconds)} |")
    return lines + [""]


def picture(times, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    operations = [(t, i, f) for t, i, f, *_ in OPERATIONS if any(n in times for n in i + f)]
    if not operations:
        return
    columns = 2
    rows = (len(operations) + columns - 1) // columns
    figure, panels = plt.subplots(rows, columns, figsize=(12, 4 * rows), squeeze=False)
    for panel, (title, implementations, floors) in zip(panels.flat, operations):
        for name in implementations + floors:
            series = sorted((n, t) for n, t in times.get(name, {}).items() if n)
            if series:
                panel.plot([n for n, _ in series], [t for _, t in series],
                           "--" if name in floors else "-", marker="o", markersize=3,
                           label=LABELS.get(name, name) + (" (floor)" if name in floors else ""))
        panel.set_xscale("log")
        panel.set_yscale("log")
        panel.set_title(title)
        panel.set_xlabel(axis_of(implementations[0])[0])
        panel.set_ylabel("seconds per message")
        panel.grid(True, which="major", alpha=0.3)
        panel.legend(fontsize=7)
    for panel in list(panels.flat)[len(operations):]:
        panel.set_visible(False)
    figure.tight_layout()
    figure.savefig(path, dpi=90)


def main(directory, results):
    times, context = load(directory)
    if not times:
        sys.exit(f"report.py: no benchmark results under {directory}")
    os.makedirs(results, exist_ok=True)
    lines = ["# Benchmark results", "",
             "Written by `make bench` (bench/report.py); medians of repetitions run in random "
             "interleaving, all in one run.", ""]
    if context:
        lines += [f"Machine: {context.get('num_cpus')} CPUs at {context.get('mhz_per_cpu')} MHz, "
                  f"load average {context.get('load_avg')}, {context.get('date')}.", ""]
    lines += targets_table(times)
    for operation in OPERATIONS:
        lines += operation_table(times, *operation)
    lines += round_trip_table(directory)
    lines += other_table(times)
    with open(os.path.join(results, "latest.md"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    picture(times, os.path.join(results, "latest.png"))
    print("\n".join(targets_table(times) + round_trip_table(directory)))
    print(f"report: {os.path.join(results, 'latest.md')} and latest.png")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
