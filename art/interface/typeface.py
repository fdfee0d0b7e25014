"""The typeface: the one thing in the package that is not made here."""
import subprocess
from pathlib import Path

from kit.package import recipe


def typeface_file():
    query = ["fc-list", "--format=%{file}\n", "Play:bold:fontformat=TrueType"]
    files = subprocess.check_output(query, text=True).splitlines()
    if not files:
        raise SystemExit("The typeface Play is not installed (package fonts-play).")
    return Path(min(files))


@recipe
def typeface(out):
    out.write("fonts/Play-Bold.ttf", typeface_file().read_bytes())
