"""Reads the kitchen DXF that kitchen_dxf_bench wrote, audits it, and writes the same entities
(layers, line types, lines, arcs, texts, closed polylines) as a new release 12 drawing with ezdxf,
as many times as the job asks. Prints our file's audit, ezdxf's bytes and median times (wall clock
and processor), and the audit of ezdxf reading its own file back, as JSON."""

import io
import json
import statistics
import sys
import time

import ezdxf


def audited(path_or_stream):
    doc = ezdxf.read(path_or_stream) if hasattr(path_or_stream, "read") else ezdxf.readfile(
        path_or_stream)
    auditor = doc.audit()
    return doc, len(auditor.errors) + len(auditor.fixes)


def entities_of(doc):
    """The drawing's entities as plain values, so that writing them times ezdxf alone."""
    out = []
    for e in doc.modelspace():
        kind = e.dxftype()
        attribs = {"layer": e.dxf.layer}
        if e.dxf.hasattr("linetype"):
            attribs["linetype"] = e.dxf.linetype
        if kind == "LINE":
            out.append((kind, attribs, (tuple(e.dxf.start), tuple(e.dxf.end))))
        elif kind == "ARC":
            out.append((kind, attribs, (tuple(e.dxf.center), e.dxf.radius, e.dxf.start_angle,
                                        e.dxf.end_angle)))
        elif kind == "TEXT":
            for name in ("height", "rotation", "halign", "valign", "insert", "align_point"):
                if e.dxf.hasattr(name):
                    attribs[name] = e.dxf.get(name)
            out.append((kind, attribs, e.dxf.text))
        elif kind == "POLYLINE":
            out.append((kind, attribs, [tuple(v.dxf.location)[:2] for v in e.vertices]))
        else:
            raise SystemExit(f"unexpected entity {kind}")
    return out


def write(layers, entities):
    doc = ezdxf.new("R12")
    doc.linetypes.add("DASHED", pattern=[3.0, 2.0, -1.0], description="Dashed __ __ __")
    for name, colour in layers:
        if name not in doc.layers:
            doc.layers.add(name, color=colour)
    msp = doc.modelspace()
    for kind, attribs, value in entities:
        if kind == "LINE":
            msp.add_line(value[0], value[1], dxfattribs=attribs)
        elif kind == "ARC":
            msp.add_arc(value[0], value[1], value[2], value[3], dxfattribs=attribs)
        elif kind == "TEXT":
            msp.add_text(value, dxfattribs=attribs)
        else:
            msp.add_polyline2d(value, close=True, dxfattribs=attribs)
    out = io.StringIO()
    doc.write(out)
    return out.getvalue()


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        job = json.load(file)
    ours, our_problems = audited(job["input"])
    layers = [(layer.dxf.name, layer.dxf.color) for layer in ours.layers]
    entities = entities_of(ours)
    times = []
    cpu_times = []
    for _ in range(job["runs"]):
        start = time.perf_counter()
        cpu_start = time.process_time()
        text = write(layers, entities)
        cpu_times.append((time.process_time() - cpu_start) * 1000)
        times.append((time.perf_counter() - start) * 1000)
    with open(job["output"], "w", encoding="ascii", newline="") as file:
        file.write(text)
    _, their_problems = audited(job["output"])
    print(json.dumps({"entities": len(entities), "ourAudit": our_problems,
                      "bytes": len(text.encode("ascii")), "ms": statistics.median(times),
                      "cpuMs": statistics.median(cpu_times), "theirAudit": their_problems}))


if __name__ == "__main__":
    main()
