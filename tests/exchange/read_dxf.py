#!/usr/bin/env python3
"""Reads a DXF file with ezdxf's recover reader and its auditor and prints what ezdxf found, one
tab-separated line per audit result, layer and model-space entity, for the exchange tests to check."""

import sys

from ezdxf import recover


def numbers(*values):
    return [repr(float(v)) for v in values]


def entity_fields(entity):
    kind = entity.dxftype()
    dxf = entity.dxf
    if kind == "LINE":
        return numbers(dxf.start.x, dxf.start.y, dxf.start.z, dxf.end.x, dxf.end.y, dxf.end.z)
    if kind == "POINT":
        return numbers(dxf.location.x, dxf.location.y)
    if kind == "POLYLINE":
        points = list(entity.points())
        return [str(int(entity.is_closed)), str(len(points))] + [
            f"{p.x!r},{p.y!r}" for p in points]
    if kind == "CIRCLE":
        return numbers(dxf.center.x, dxf.center.y, dxf.radius)
    if kind == "ARC":
        return numbers(dxf.center.x, dxf.center.y, dxf.radius, dxf.start_angle, dxf.end_angle)
    if kind == "TEXT":
        return numbers(dxf.insert.x, dxf.insert.y, dxf.height, dxf.width, dxf.rotation) + [dxf.text]
    if kind == "3DFACE":
        return [f"{v.x!r},{v.y!r},{v.z!r}" for v in entity.wcs_vertices()]
    return []


def main(path):
    sys.stdout.reconfigure(encoding="utf-8")
    doc, auditor = recover.readfile(path)
    print("AUDIT", len(auditor.errors), sep="\t")
    for error in auditor.errors:
        print("ERROR", error.message, sep="\t")
    again = doc.audit()
    print("AUDIT", len(again.errors), sep="\t")
    for error in again.errors:
        print("ERROR", error.message, sep="\t")
    print("VERSION", doc.dxfversion, sep="\t")
    for layer in doc.layers:
        print("LAYER", layer.dxf.name, layer.dxf.color, layer.dxf.flags, int(layer.is_on()),
              int(layer.is_frozen()), int(layer.is_locked()), sep="\t")
    for entity in doc.modelspace():
        print("\t".join([entity.dxftype(), entity.dxf.layer, str(entity.dxf.color)] + entity_fields(entity)))


if __name__ == "__main__":
    main(sys.argv[1])
