"""The typeface: the one thing in the package that is not made here."""
import subprocess
from pathlib import Path

from kit.package import recipe


@recipe
def typeface(out):
    files = subprocess.check_output(["fc-list", "--format=%{file}\n", "Play:bold:fontformat=TrueType"], text=True).splitlines()
    if not files:
        raise SystemExit("The typeface Play is not installed (package fonts-play).")
    out.write("fonts/Play-Bold.ttf", Path(min(files)).read_bytes())
