"""Writes the document pdf_peer_bench describes in its job file with reportlab, from the same
TrueType files and pictures, and prints its bytes and median times (wall clock and processor) over the runs as JSON."""

import io
import json
import statistics
import sys
import time

from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

FACES = {"regular": "Roboto-Regular", "bold": "Roboto-Bold", "italic": "Roboto-Italic",
         "boldItalic": "Roboto-BoldItalic"}


def write(job):
    out = io.BytesIO()
    page_width, page_height = A4
    margin = job["margin"]
    document = canvas.Canvas(out, pagesize=A4)
    document.setTitle("Orçamento Q-2000")
    for page in job["pages"]:
        top = page_height - margin
        side = job["logoSide"]
        document.drawImage(job["logo"], margin, top - side, side, side)
        document.setFont(FACES["bold"], job["titleSize"])
        document.drawString(margin + side + 8, top - side / 2 - job["titleSize"] / 3,
                            page["title"])
        y = top - side - job["lineHeight"] * 2
        for line in page["lines"]:
            document.setFont(FACES[line["face"]], job["textSize"])
            document.drawString(margin, y, line["text"])
            y -= job["lineHeight"]
        if page["photo"]:
            document.drawImage(job["photo"], margin + (page_width - 2 * margin
                                                       - job["photoWidth"]) / 2,
                               y - job["photoHeight"], job["photoWidth"], job["photoHeight"])
        document.showPage()
    document.save()
    return out.getvalue()


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        job = json.load(file)
    for face in FACES.values():
        pdfmetrics.registerFont(TTFont(face, f"{job['fonts']}/{face}.ttf"))
    times = []
    cpu_times = []
    for _ in range(job["runs"]):
        start = time.perf_counter()
        cpu_start = time.process_time()
        data = write(job)
        cpu_times.append((time.process_time() - cpu_start) * 1000)
        times.append((time.perf_counter() - start) * 1000)
    with open(job["output"], "wb") as file:
        file.write(data)
    print(json.dumps({"bytes": len(data), "ms": statistics.median(times),
                      "cpuMs": statistics.median(cpu_times)}))


if __name__ == "__main__":
    main()
