#!/usr/bin/env python3
"""Reads a VRML 2.0 file with VTK's VRML importer and prints, for each actor with geometry that the importer
made (in file order), one tab-separated line: the number of points, face cells and line cells, the smallest and largest
point index the cells use, and the bounds x min, x max, y min, y max, z min, z max."""

import sys

import vtk


def cell_indices(cells):
    indices = []
    ids = vtk.vtkIdList()
    cells.InitTraversal()
    while cells.GetNextCell(ids):
        indices.extend(ids.GetId(k) for k in range(ids.GetNumberOfIds()))
    return indices


def main(path):
    importer = vtk.vtkVRMLImporter()
    importer.SetFileName(path)
    importer.Update()
    actors = importer.GetRenderer().GetActors()
    actors.InitTraversal()
    for _ in range(actors.GetNumberOfItems()):
        mapper = actors.GetNextActor().GetMapper()
        if mapper is None:
            continue  # the importer's actor for a reused geometry (USE) has none
        data = mapper.GetInput()
        indices = cell_indices(data.GetPolys()) + cell_indices(data.GetLines())
        fields = [data.GetNumberOfPoints(), data.GetNumberOfPolys(), data.GetNumberOfLines(),
                  min(indices, default=-1), max(indices, default=-1)]
        print("\t".join([str(v) for v in fields] + [repr(b) for b in data.GetBounds()]))


if __name__ == "__main__":
    main(sys.argv[1])
