#!/usr/bin/env python3
"""Writes the DXF files that the exchange tests import, with ezdxf: the same drawing as release 12 and as
release 2000 (lengths in millimetres), and a release 2018 file (UTF-8) with a text outside Windows-1252.
The layer records get the handles 62 to 65, so that a reader of unpaired words, running from one record
into the next, would take a record's handle 62 for the colour of the record before it."""

import sys

import ezdxf


def layers(doc):
    doc.linetypes.add("DASHED", pattern=[6.35, 3.81, -2.54], description="Dashed __ __ __")
    doc.entitydb.handles.reset("62")
    doc.layers.add("Wall", color=3, linetype="DASHED")
    doc.layers.add("Off", color=5).off()
    doc.layers.add("Frozen", color=2).freeze()
    doc.layers.add("Locked", color=1).lock()


def drawing(doc, modern):
    msp = doc.modelspace()
    msp.add_line((0, 0), (4000, 3000), dxfattribs={"layer": "Wall", "color": 1})
    msp.add_point((1500, 2500), dxfattribs={"layer": "Off"})
    msp.add_circle((2000, 1000), 500, dxfattribs={"layer": "Frozen"})
    msp.add_arc((0, 0), 1000, 270, 0, dxfattribs={"layer": "Wall"})
    if modern:
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (1000, 0, 0, 0, -0.25), (1000, 1000, 0, 0, 0)],
                           format="xyseb", close=True, dxfattribs={"layer": "Locked"})
        msp.add_lwpolyline([(0, 0), (2000, 0), (2000, 1000), (0, 0)], dxfattribs={"layer": "Locked"})
    msp.add_polyline2d([(5000, 5000), (6000, 5000), (6000, 6000)], dxfattribs={"layer": "Wall"})
    square = [(0, 0), (1000, 0), (0, 1000), (1000, 1000)]
    msp.add_solid(square, dxfattribs={"layer": "Wall", "color": 4})
    msp.add_trace(square, dxfattribs={"layer": "Wall"})
    msp.add_text("%%c50 \u00d8 \u00e4", dxfattribs={"layer": "Wall", "height": 250, "rotation": 30,
                                                     "width": 0.8, "insert": (100, 200)})
    for angle, p2 in ((30, (4000, 0)), (0, (3000, 1000)), (90, (1000, 2000))):
        dim = msp.add_linear_dim(base=(1000, 3000), p1=(0, 0), p2=p2, angle=angle, dimstyle="Standard",
                                 dxfattribs={"layer": "Wall"})
        dim.render()
    if modern:
        hatch = msp.add_hatch(color=2, dxfattribs={"layer": "Wall"})
        hatch.paths.add_polyline_path([(0, 0), (2000, 0), (2000, 2000), (0, 2000)], is_closed=True)


def main(folder):
    for version, name in (("R12", "r12.dxf"), ("R2000", "r2000.dxf")):
        doc = ezdxf.new(version)
        layers(doc)
        drawing(doc, version != "R12")
        doc.saveas(f"{folder}/{name}")
    doc = ezdxf.new("R2018")
    doc.modelspace().add_text("Stra\u00dfe \u2300 50", dxfattribs={"height": 500, "insert": (0, 0)})
    doc.modelspace().add_line((0, 0), (1000, 0))
    doc.saveas(f"{folder}/r2018.dxf")


if __name__ == "__main__":
    main(sys.argv[1])
