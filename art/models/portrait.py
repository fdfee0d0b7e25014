"""Pictures of the player's planes, for icons and cards."""
from kit.mesh_render import render
from models.planes import plane_model


def plane_picture(plane_id, size, turn=(-38, -16, -28), unfolded=False):
    """A premultiplied picture, `size` square or (width, height), that the plane fills. Turn (0, 0, 0) is from above."""
    return render(plane_model(plane_id), size, turn, time=2 if unfolded else 0)
