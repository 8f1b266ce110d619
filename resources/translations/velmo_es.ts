<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PromptDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Cierra el documento activo
Cerrar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con un nombre nuevo
Guardar como</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Muestra páginas completas
Vista preliminar</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pregunta si desea guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshace la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Corta la selección y la coloca en el Portapapeles
Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selección y la coloca en el Portapapeles
Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserta el contenido del Portapapeles
Pegar</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Muestra u oculta la barra de herramientas
Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Muestra u oculta la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Acerca de Velmora...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Muestra información del programa, número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Array...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Escriba un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a whole number.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escriba como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NÚM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Velmora

Velmora
Velmora Files (*.vmd)
.vmd
Velmora.Document
Velmora.Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
