"""Bakes the asset package: runs every recipe under art/ whose sources changed, in parallel.

    bake.py OUT [--cache DIR] [--only WORD]

A recipe's files are kept in the cache under a hash of its module and of all the art modules that
one imports; OUT is then made to hold exactly the files of the current recipes.
"""
import argparse
import ast
import filecmp
import functools
import hashlib
import importlib
import os
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

ART = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
os.environ["OPENBLAS_NUM_THREADS"] = "1"  # the recipes are what runs in parallel

from kit.package import RECIPES, Package  # noqa: E402


def imports_of(source):
    """The files under art/ that a source file imports."""
    names = set()
    for node in ast.walk(ast.parse(source.read_text())):
        if isinstance(node, ast.Import):
            names.update(alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom):
            if node.level:
                sys.exit(f"{source}: import from the top of art/, so that changes are noticed")
            names.update([node.module, *(f"{node.module}.{alias.name}" for alias in node.names)])
    files = (ART / (name.replace(".", "/") + ".py") for name in names)
    return {file for file in files if file.exists()}


@functools.cache
def fingerprint(module):
    seen, pending = set(), {Path(sys.modules[module].__file__)}
    while pending:
        source = pending.pop()
        seen.add(source)
        pending |= imports_of(source) - seen
    return hashlib.sha256(b"".join(source.read_bytes() for source in sorted(seen))).hexdigest()[:16]


def run(name, folder):
    """Runs one recipe. Its folder appears whole or not at all, so an interrupted bake leaves no trap."""
    started = time.monotonic()
    with tempfile.TemporaryDirectory(dir=folder.parent) as scratch:
        files = Path(scratch) / "files"
        files.mkdir()
        RECIPES[name].make(Package(files))
        if not folder.exists():
            files.rename(folder)
    print(f"  {name} ({time.monotonic() - started:.1f} s)", flush=True)


def publish(folders, out, prune):
    sources = {}
    for folder in folders:
        for file in filter(Path.is_file, folder.rglob("*")):
            target = out / file.relative_to(folder)
            if target in sources:
                sys.exit(f"{target.relative_to(out)} is written by two recipes: {sources[target]} and {file}")
            sources[target] = file
    for target, file in sources.items():
        if not (target.exists() and filecmp.cmp(file, target)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(file, target)
    if prune:
        for stale in set(filter(Path.is_file, out.rglob("*"))) - sources.keys():
            stale.unlink()


def main():
    parser = argparse.ArgumentParser(description="Bakes the asset package.")
    parser.add_argument("out", type=Path)
    parser.add_argument("--cache", type=Path, default=os.environ.get("SKYREND_ASSET_CACHE"))
    parser.add_argument("--only", default="", help="bake only the recipes whose name contains this")
    options = parser.parse_args()
    cache = options.cache or options.out.with_name("asset-cache")
    cache.mkdir(parents=True, exist_ok=True)
    options.out.mkdir(parents=True, exist_ok=True)

    for source in sorted(ART.glob("*/**/*.py")):
        importlib.import_module(".".join(source.relative_to(ART).with_suffix("").parts))
    folders = {name: cache / f"{name}-{fingerprint(recipe.module)}"
               for name, recipe in RECIPES.items() if options.only in name}
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(run, name, folder) for name, folder in folders.items() if not folder.exists()]:
            job.result()
    publish(folders.values(), options.out, prune=not options.only)


if __name__ == "__main__":
    main()
