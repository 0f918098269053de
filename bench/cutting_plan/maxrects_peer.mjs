// Packs the bench's instances with the npm package maxrects-packer, installed in the folder given
// as the first argument, once per packing logic of the package.
//
// Reads {"rotation": bool, "instances": [{"bin": [w, h], "items": [[w, h], ...]}, ...]} on stdin;
// writes {"logics": [{"logic": n, "bins": [count per instance], "ms": total}, ...]} on stdout.

import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const folder = process.argv[2];
const find = createRequire(join(folder, 'package.json'));
const manifest = find('maxrects-packer/package.json');
const entry = join(find.resolve('maxrects-packer/package.json'), '..', manifest.module);
const { MaxRectsPacker } = await import(pathToFileURL(entry));

let input = '';
for await (const chunk of process.stdin)
    input += chunk;
const { rotation, instances } = JSON.parse(input);

const logics = [];
for (const logic of [0, 1, 2]) {
    const bins = [];
    const start = process.hrtime.bigint();
    for (const instance of instances) {
        const [w, h] = instance.bin;
        const packer = new MaxRectsPacker(w, h, 0,
            { smart: false, pot: false, square: false, allowRotation: rotation, logic });
        packer.addArray(instance.items.map(([width, height]) => ({ width, height })));
        bins.push(packer.bins.length);
    }
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    logics.push({ logic, bins, ms });
}
process.stdout.write(JSON.stringify({ logics }));
