"""The peer of bench_csv_save and bench_csv_load: Python's csv module on the
same rows and the same file. Prints nanoseconds per row (best of three).

    csv_peer.py save ROWS PATH   write ROWS rows with csv.writer
    csv_peer.py load ROWS PATH   read PATH with csv.reader and float()
"""
import csv
import sys
import time

COLUMNS = 5


def value(row, column):
    return float(row) if column == 0 else (row % 1000) * 0.731 + column * 11.125


def save(rows, path):
    with open(path, "w", newline="") as out:
        writer = csv.writer(out, delimiter=";", lineterminator="\n")
        writer.writerow(["#Time [ms]", "A", "B", "C", "D"])
        for r in range(rows):
            writer.writerow([str(r)] + ["%.3f" % value(r, c) for c in range(1, COLUMNS)])


def load(rows, path):
    total = 0.0
    with open(path, newline="") as source:
        for cells in csv.reader(source, delimiter=";"):
            if not cells or cells[0].startswith("#"):
                continue
            for cell in cells:
                if cell:
                    total += float(cell)
    return total


def main():
    mode, rows, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    work = save if mode == "save" else load
    best = None
    for _ in range(3):
        start = time.perf_counter_ns()
        work(rows, path)
        elapsed = time.perf_counter_ns() - start
        best = elapsed if best is None else min(best, elapsed)
    print(best / rows)


if __name__ == "__main__":
    main()
