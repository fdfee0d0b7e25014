"""What the desktop host shows itself: the window's icon, a toast's plate and the exit dialog."""
from interface.widgets import button, label, popup, screen
from kit.layout import write_layout
from kit.package import recipe
from kit.paint import Canvas, cut_box
from kit.palette import CYAN, INK, PANEL, QUIET
from models.portrait import plane_picture


@recipe
def window_icon(out):
    canvas = Canvas(128, 128)
    canvas.shape(cut_box(3, 3, 122, 122, 24), [PANEL, INK], CYAN, 4)
    canvas.glow(64, 70, 60, CYAN, .6)
    canvas.stamp(plane_picture(0, 116, (-14, 0, 0)), 64, 64)
    out.picture("icon.png", canvas.picture())


@recipe
def toast_plate(out):
    canvas = Canvas(64, 48)
    canvas.shape(cut_box(2, 2, 60, 44, 12), [PANEL, INK], CYAN, 2, alpha=.97)
    out.picture("ui/toast.png", canvas.picture())


@recipe
def exit_dialog(out):
    write_layout(out, "Desktop_Exit.ExportJson", screen([
        popup("window", "EXIT", (320, 480), (500, 300), title_width=300),
        label("", "Leave Skyrend?", (320, 540), 34),
        label("", "Your progress is saved.", (320, 494), 22, QUIET),
        button("btn_exit", "EXIT", (205, 400), (200, 76)),
        button("btn_stay", "KEEP FLYING", (425, 400), (220, 76), gold=True, font_size=25),
    ], fill=(0, 0, 0, 180), use="hides"))
