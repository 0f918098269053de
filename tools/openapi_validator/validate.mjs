// Checks an API description against the OpenAPI 3.1 schema: prints what fails, and exits 1 when
// anything does. Usage: node validate.mjs <description.json>
import { Validator } from "@seriousme/openapi-schema-validator";
import { readFile } from "node:fs/promises";
import { argv, exit } from "node:process";

if (argv.length !== 3) {
    console.error("usage: node validate.mjs <description.json>");
    exit(2);
}
const description = JSON.parse(await readFile(argv[2], "utf8"));
if (description.openapi !== "3.1.0") {
    console.error(`the description is of OpenAPI ${description.openapi}, not 3.1.0`);
    exit(1);
}
const result = await new Validator().validate(description);
if (!result.valid) {
    console.error(JSON.stringify(result.errors, null, 2));
    exit(1);
}
console.log("valid OpenAPI 3.1");
