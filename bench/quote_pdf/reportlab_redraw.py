"""Draws the pages of a PDF the kit wrote again with reportlab, operator by operator: the same
paths, colours, transparencies, clips, texts in the same TrueType faces at the same places, and the
same pictures at the same sizes, so that the two writers' bytes and times compare on one document.
qpdf first takes the file apart into plain objects with their streams decoded. Prints reportlab's
bytes and median times (wall clock and processor) over the runs as JSON.

Usage: reportlab_redraw.py KIT_PDF FONT_DIR OUTPUT RUNS"""

import io
import json
import re
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image
from reportlab.lib.utils import ImageReader
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas

TOKEN = re.compile(rb"\s*(?:(<<|>>|\[|\]|\{|\})|(/[^\s/<>\[\]()%{}]*)|(<[0-9A-Fa-f\s]*>)"
                   rb"|(\()|([+-]?(?:\d+\.?\d*|\.\d+))|([A-Za-z'\"*][A-Za-z0-9'\"*]*)|(%[^\n]*))")


class Ref:
    def __init__(self, number):
        self.number = number


class Op:
    def __init__(self, name):
        self.name = name


def literal(data, at):
    """The literal string starting after its '(' at `at`, and where it ends."""
    out = bytearray()
    depth = 1
    escapes = {ord("n"): 10, ord("r"): 13, ord("t"): 9, ord("b"): 8, ord("f"): 12}
    while True:
        c = data[at]
        at += 1
        if c == 0x5C:
            e = data[at]
            at += 1
            if 0x30 <= e <= 0x37:
                digits = bytes([e])
                while len(digits) < 3 and 0x30 <= data[at] <= 0x37:
                    digits += bytes([data[at]])
                    at += 1
                out.append(int(digits, 8) & 0xFF)
            elif e in (0x0A, 0x0D):
                continue
            else:
                out.append(escapes.get(e, e))
        elif c == 0x28:
            depth += 1
            out.append(c)
        elif c == 0x29:
            depth -= 1
            if depth == 0:
                return bytes(out), at
            out.append(c)
        else:
            out.append(c)


def tokens(data, at=0, end=None):
    end = len(data) if end is None else end
    while at < end:
        m = TOKEN.match(data, at)
        if not m or m.end() == at:
            if data[at:end].strip() == b"":
                return
            raise ValueError(f"cannot read at {at}: {data[at:at + 20]!r}")
        at = m.end()
        punct, name, hexstr, paren, num, word, _comment = m.groups()
        if punct:
            yield punct.decode(), at
        elif name is not None:
            yield name[1:].decode("latin-1"), at
        elif hexstr:
            digits = re.sub(rb"\s", b"", hexstr[1:-1])
            yield bytes.fromhex((digits + b"0" * (len(digits) % 2)).decode()), at
        elif paren:
            value, at = literal(data, at)
            yield value, at
        elif num:
            yield (float(num) if b"." in num else int(num)), at
        elif word:
            yield Op(word.decode()), at


def parse(stream):
    """Values from a token stream: dictionaries, arrays, references and operators."""
    stack = [[]]
    for token, _ in stream:
        if isinstance(token, str) and token in ("<<", "["):
            stack.append([token])
        elif isinstance(token, str) and token in (">>", "]"):
            items = stack.pop()
            opener = items.pop(0)
            value = dict(zip(items[0::2], items[1::2])) if opener == "<<" else items
            stack[-1].append(value)
        elif isinstance(token, Op) and token.name == "R":
            stack[-1].pop()  # the generation, always 0 here
            stack[-1].append(Ref(stack[-1].pop()))
        else:
            if isinstance(token, str):
                token = Name(token)
            stack[-1].append(token)
    return stack[0]


class Name(str):
    pass


def read_objects(path):
    """Every object of the file: (value, stream bytes or None) by number."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as plain:
        subprocess.run(["qpdf", "--object-streams=disable", "--decode-level=generalized",
                        "--stream-data=uncompress", path, plain.name], check=True)
        data = open(plain.name, "rb").read()
    objects = {}
    for m in re.finditer(rb"(?m)^(\d+) 0 obj\s", data):
        number = int(m.group(1))
        body_end = data.index(b"endobj", m.end())
        stream_at = data.find(b"stream", m.end(), body_end)
        head_end = stream_at if stream_at >= 0 else body_end
        value = parse(tokens(data, m.end(), head_end))[0]
        stream = None
        if stream_at >= 0:
            start = stream_at + len(b"stream")
            start += 2 if data[start:start + 2] == b"\r\n" else 1
            stream = data[start:start + value["Length"]]
        objects[number] = (value, stream)
    return objects


def resolve(objects, value):
    return objects[value.number][0] if isinstance(value, Ref) else value


def to_unicode(cmap):
    table = {}
    for block in re.finditer(rb"beginbfchar(.*?)endbfchar", cmap, re.S):
        for code, text in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", block.group(1)):
            table[int(code, 16)] = bytes.fromhex(text.decode()).decode("utf-16-be")
    for block in re.finditer(rb"beginbfrange(.*?)endbfrange", cmap, re.S):
        for low, high, text in re.findall(rb"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>",
                                          block.group(1)):
            first = int(text, 16)
            for i, code in enumerate(range(int(low, 16), int(high, 16) + 1)):
                table[code] = chr(first + i)
    return table


def picture(objects, ref):
    """The picture as reportlab reads it: JPEG bytes, or pixels with their transparency."""
    entries, data = objects[ref.number]
    width, height = entries["Width"], entries["Height"]
    filters = entries.get("Filter")
    filters = filters if isinstance(filters, list) else [filters] if filters else []
    if "DCTDecode" in filters:
        return io.BytesIO(data)  # JPEG, which reportlab takes as it is
    space = entries.get("ColorSpace")
    mode = {"DeviceGray": "L", "DeviceRGB": "RGB", "DeviceCMYK": "CMYK"}[space]
    image = Image.frombytes(mode, (width, height), data)
    if "SMask" in entries:
        mask = picture(objects, entries["SMask"])
        image = image.convert("RGB")
        image.putalpha(mask)
    return image


def load(path, font_dir):
    objects = read_objects(path)
    pages = []
    fonts = {}
    pictures = {}
    states = {}
    registered = set()
    for number, (value, stream) in sorted(objects.items()):
        if not isinstance(value, dict) or value.get("Type") != "Page":
            continue
        resources = resolve(objects, value["Resources"])
        for key, ref in resolve(objects, resources.get("Font", {})).items():
            font = objects[ref.number][0]
            face = font["BaseFont"].split("+")[-1]
            if face not in registered:
                pdfmetrics.registerFont(TTFont(face, f"{font_dir}/{face}.ttf"))
                registered.add(face)
            fonts[key] = (face, to_unicode(objects[font["ToUnicode"].number][1]))
        for key, ref in resolve(objects, resources.get("XObject", {})).items():
            if key not in pictures:
                pictures[key] = ImageReader(picture(objects, ref))
        for key, state in resolve(objects, resources.get("ExtGState", {})).items():
            states[key] = resolve(objects, state)
        contents = value["Contents"]
        refs = contents if isinstance(contents, list) else [contents]
        content = b"\n".join(objects[ref.number][1] for ref in refs)
        box = value["MediaBox"]
        pages.append(((box[2], box[3]), parse(tokens(content))))
    return pages, fonts, pictures, states


def draw(pages, fonts, pictures, states):
    out = io.BytesIO()
    c = canvas.Canvas(out)
    for size, program in pages:
        c.setPageSize(size)
        operands = []
        path = None
        text = None
        font = None
        for item in program:
            if not isinstance(item, Op):
                operands.append(item)
                continue
            op, args, operands = item.name, operands, []
            if op == "q":
                c.saveState()
            elif op == "Q":
                c.restoreState()
            elif op == "cm":
                c.transform(*args)
            elif op == "rg":
                (text or c).setFillColorRGB(*args)
            elif op == "RG":
                c.setStrokeColorRGB(*args)
            elif op == "w":
                c.setLineWidth(args[0])
            elif op == "J":
                c.setLineCap(args[0])
            elif op == "j":
                c.setLineJoin(args[0])
            elif op == "M":
                c.setMiterLimit(args[0])
            elif op == "d":
                c.setDash(args[0], args[1])
            elif op == "gs":
                state = states[args[0]]
                c.setFillAlpha(state.get("ca", 1))
                c.setStrokeAlpha(state.get("CA", 1))
            elif op in ("m", "l", "c", "re", "h"):
                path = path or c.beginPath()
                {"m": path.moveTo, "l": path.lineTo, "c": path.curveTo, "re": path.rect,
                 "h": path.close}[op](*args)
            elif op in ("f", "f*", "S", "B", "B*"):
                c.drawPath(path, stroke=op[0] in "SB", fill=op[0] in "fB",
                           fillMode=1 if op.endswith("*") else 0)
                path = None
            elif op in ("W", "W*"):
                c.clipPath(path, stroke=0, fill=0, fillMode=1 if op == "W*" else 0)
                path = None
            elif op == "n":
                path = None
            elif op == "BT":
                text = c.beginText()
            elif op == "ET":
                c.drawText(text)
                text = None
            elif op == "Tf":
                font = fonts[args[0]] + (args[1],)
                text.setFont(font[0], args[1])
            elif op == "Tm":
                text.setTextTransform(*args)
            elif op == "Td":
                text.moveCursor(args[0], -args[1])  # it writes "dx -dy Td"
            elif op == "Tc":
                text.setCharSpace(args[0])
            elif op == "Tw":
                text.setWordSpace(args[0])
            elif op in ("Tj", "TJ"):
                pieces = args[0] if op == "TJ" else [args[0]]
                codes = [p for p in pieces if isinstance(p, bytes)]
                widen = [p for p in pieces if not isinstance(p, bytes)]
                if widen:
                    text.setWordSpace(-widen[0] / 1000 * font[2])
                text.textOut("".join(font[1].get(int.from_bytes(b[i:i + 2], "big"), "")
                                     for b in codes for i in range(0, len(b), 2)))
                if widen:
                    text.setWordSpace(0)
            elif op == "Do":
                c.drawImage(pictures[args[0]], 0, 0, 1, 1, mask="auto")
            else:
                raise SystemExit(f"no redraw for the operator {op}")
        c.showPage()
    c.save()
    return out.getvalue()


def main():
    path, font_dir, output, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    loaded = load(path, font_dir)
    times = []
    cpu_times = []
    for _ in range(runs):
        start = time.perf_counter()
        cpu_start = time.process_time()
        data = draw(*loaded)
        cpu_times.append((time.process_time() - cpu_start) * 1000)
        times.append((time.perf_counter() - start) * 1000)
    with open(output, "wb") as file:
        file.write(data)
    print(json.dumps({"bytes": len(data), "ms": statistics.median(times),
                      "cpuMs": statistics.median(cpu_times)}))


if __name__ == "__main__":
    main()
