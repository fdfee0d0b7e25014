"""The homing missile, and the shaders that draw its outline."""
from kit.mesh import loft, polygon
from kit.mesh_files import obj, texture_png
from kit.mesh_model import Model
from kit.mesh_rig import Part
from kit.package import recipe
from models.fittings import HULL, ICE, RED, SLATE

OUTLINE_VERTEX = """\
attribute vec3 a_position;
attribute vec3 a_normal;
uniform mat4 u_modelViewProjection;
// How far the corners are pushed out along their normals, in model units.
uniform float OutlinePush;

void main() {
    gl_Position = u_modelViewProjection * vec4(a_position + a_normal * OutlinePush, 1.0);
}
"""

OUTLINE_FRAGMENT = """\
precision mediump float;
uniform vec3 OutLineColor;
uniform vec4 u_color;

void main() {
    gl_FragColor = vec4(OutLineColor, 1.0) * u_color;
}
"""


def missile_model():
    """Unlike the ships, it has its nose along -z."""
    body = loft([(-10, 1.1), (-8, 1.6), (3, 1.6), (4.2, 1.8), (7.4, 1.5), (10, 0)], [SLATE, HULL, ICE, RED, RED])
    vane = [(1, -3.4, 0), (1, -8.4, 0), (4, -10, 0), (4, -7.4, 0)]
    vanes = (polygon(vane, RED) + polygon(vane[::-1], RED)).around(4, "y")
    return Model([Part("missile", (body + vanes).turned(x=-90))], 3)


@recipe
def missile(out):
    model = missile_model()
    out.write("bullet/daodanv001.obj", obj(model))
    out.write("bullet/daodan_32.png", texture_png(model))
    out.write("Shaders3D/OutLine.vert", OUTLINE_VERTEX)
    out.write("Shaders3D/OutLine.frag", OUTLINE_FRAGMENT)
