<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnalysisSettingsDlg</name>
    <message>
        <source>Analysis Settings</source>
        <translation>Opciones de cálculo</translation>
    </message>
    <message>
        <source>Second Order &amp;Analysis</source>
        <translation>&amp;Análisis en segundo orden</translation>
    </message>
    <message>
        <source>&amp;Neglect Shear Deformations</source>
        <translation>&amp;Despreciar deformaciones por cortante</translation>
    </message>
    <message>
        <source>Activate &amp;Self-Weight Load</source>
        <translation>Activar &amp;carga de peso propio</translation>
    </message>
    <message>
        <source>&amp;Check for Truss Nodes</source>
        <translation>&amp;Comprobar nudos de celosía</translation>
    </message>
    <message>
        <source>Node Snap:</source>
        <translation>Captura de nudos:</translation>
    </message>
    <message>
        <source>Diagram Points:</source>
        <translation>Puntos del diagrama:</translation>
    </message>
    <message>
        <source>Analysis is cancelled if a node displacement is larger than [m] </source>
        <translation>El cálculo se cancela si un desplazamiento de nudo supera [m] </translation>
    </message>
    <message>
        <source>or a rotation is larger than [rad] </source>
        <translation>o un giro supera [rad] </translation>
    </message>
    <message>
        <source>Matrix checks</source>
        <translation>Comprobación de la matriz</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ArcPage</name>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radio:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Ángulo inicial:</translation>
    </message>
    <message>
        <source>End Angle:</source>
        <translation>Ángulo final:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>ArrayDlg</name>
    <message>
        <source>Array</source>
        <translation>Matriz</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Columnas:</translation>
    </message>
    <message>
        <source>Column &amp;Distance:</source>
        <translation>&amp;Distancia entre columnas:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>Ro&amp;w Distance:</source>
        <translation>Distancia entre fi&amp;las:</translation>
    </message>
    <message>
        <source>Center Point:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>An&amp;gle between Objects:</source>
        <translation>Án&amp;gulo entre objetos:</translation>
    </message>
    <message>
        <source>&amp;Number of Objects:</source>
        <translation>&amp;Número de objetos:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>BeamPropDlg</name>
    <message>
        <source>Frame Element</source>
        <translation>Elemento barra</translation>
    </message>
    <message>
        <source>&amp;Start Node Coordinates:</source>
        <translation>Coordenadas del nudo &amp;inicial:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>End &amp;Node Coordinates:</source>
        <translation>Coordenadas del nudo &amp;final:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Abs&amp;oluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polar</translation>
    </message>
    <message>
        <source>Hinge Definition</source>
        <translation>Definición de articulaciones</translation>
    </message>
    <message>
        <source>Start Node:</source>
        <translation>Nudo inicial:</translation>
    </message>
    <message>
        <source>End Node:</source>
        <translation>Nudo final:</translation>
    </message>
    <message>
        <source>&amp;Bending Moments:</source>
        <translation>Momentos &amp;flectores:</translation>
    </message>
    <message>
        <source>A&amp;xial Forces:</source>
        <translation>A&amp;xiles:</translation>
    </message>
    <message>
        <source>&amp;Shear Forces:</source>
        <translation>&amp;Cortantes:</translation>
    </message>
    <message>
        <source>Com&amp;p.-Only</source>
        <translation>Solo com&amp;presión</translation>
    </message>
    <message>
        <source>&amp;Tension-Only</source>
        <translation>Solo &amp;tracción</translation>
    </message>
    <message>
        <source>&amp;Truss Element</source>
        <translation>Barra de c&amp;elosía</translation>
    </message>
    <message>
        <source>&amp;Results at</source>
        <translation>&amp;Resultados en</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>puntos</translation>
    </message>
    <message>
        <source>Additional Results at:</source>
        <translation>Resultados adicionales en:</translation>
    </message>
    <message>
        <source>Elastic Foundation</source>
        <translation>Lecho elástico</translation>
    </message>
    <message>
        <source>Coefficient of Subgrade [kN/m3]:</source>
        <translation>Coeficiente de balasto [kN/m3]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>BreakDlg</name>
    <message>
        <source>Break</source>
        <translation>Partir</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Desde el punto:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>&amp;Hasta el punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>ChamferDlg</name>
    <message>
        <source>Chamfer</source>
        <translation>Chaflán</translation>
    </message>
    <message>
        <source>&amp;First Chamfer Distance:</source>
        <translation>&amp;Primera distancia de chaflán:</translation>
    </message>
    <message>
        <source>&amp;Second Chamfer Distance:</source>
        <translation>&amp;Segunda distancia de chaflán:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>CircleDlg</name>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>&amp;Diameter [cm]:</source>
        <translation>&amp;Diámetro [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radio:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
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
        <translation>Imprime el documento activo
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
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la impresora y las opciones de impresión
Configurar impresora</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Muestra las páginas completas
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
        <translation>Cierra la aplicación; pregunta si se guardan los documentos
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
        <translation>Corta la selección y la pone en el Portapapeles
Cortar</translation>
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
        <translation>Muestra la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>Insertar...</translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation>Inserta el dibujo de otro documento
Insertar</translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation>Importar DXF...</translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation>Importa un archivo DXF
Importar DXF</translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation>Exportar DXF...</translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation>Exporta el dibujo como archivo DXF
Exportar DXF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Guardar como XML</translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation>Exporta el modelo estructural como archivo XML
Guardar como XML</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation>Imprime el documento activo sin el cuadro de impresión
Impresión rápida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista preliminar...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Con&amp;figurar impresora...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation>Define el diseño de la página, la escala y el cajetín
Configurar página</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>&amp;Información del proyecto...</translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation>Introduce los textos del cajetín y del informe
Información del proyecto</translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation>&amp;Copiar (Portapapeles)</translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation>Copia la imagen del dibujo en el Portapapeles
Copiar</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation>Edita las propiedades del objeto seleccionado
Editar</translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation>Editar &amp;propiedades...</translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation>Edita la capa y las propiedades de línea de los objetos seleccionados
Editar propiedades</translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation>Seleccionar y editar...</translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation>Selecciona un objeto del dibujo y lo edita
Seleccionar y editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation>Elimina los objetos seleccionados
Eliminar</translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation>&amp;Descomponer</translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation>Descompone los objetos seleccionados en líneas
Descomponer</translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation>Seleccionar uno a uno</translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation>Selecciona los objetos uno a uno
Seleccionar uno a uno</translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation>Seleccionar con ventana</translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation>Selecciona los objetos dentro de una ventana o que la cruzan
Seleccionar con ventana</translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation>Modo de selección con ventana</translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation>Cambia el modo de selección con ventana: dentro o cruzando
Modo de selección con ventana</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation>Arrastra con el ratón los objetos seleccionados
Arrastrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation>Selecciona todos los objetos del dibujo
Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation>&amp;Deseleccionar todo</translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation>Deselecciona todos los objetos
Deseleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Invertir selección</translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation>Selecciona los objetos no seleccionados y deselecciona los demás
Invertir selección</translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation>Seleccionar todos los &amp;elementos barra</translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation>Selecciona todos los elementos barra
Seleccionar elementos barra</translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation>&amp;Mover...</translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation>Mueve los objetos seleccionados
Mover</translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation>&amp;Copiar...</translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation>Copia los objetos seleccionados
Copiar objetos</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Girar...</translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation>Gira los objetos seleccionados
Girar</translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation>&amp;Escalar...</translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation>Escala los objetos seleccionados
Escalar</translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation>Si&amp;metría...</translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation>Aplica una simetría a los objetos seleccionados
Simetría</translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation>Desfase...</translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation>Dibuja una copia paralela del objeto seleccionado
Desfase</translation>
    </message>
    <message>
        <source>Array...</source>
        <translation>Matriz...</translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation>Copia los objetos seleccionados en filas y columnas o alrededor de un centro
Matriz</translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation>&amp;Partir...</translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation>Parte el objeto seleccionado entre dos puntos
Partir</translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation>&amp;Alargar</translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation>Alarga el primer objeto elegido hasta el segundo
Alargar</translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation>Recorta el segundo objeto elegido en el primero
Recortar</translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation>Chaflán...</translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation>Une dos líneas con un chaflán
Chaflán</translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation>&amp;Empalme...</translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation>Une dos líneas con un arco
Empalme</translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation>&amp;Medir distancia...</translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation>Mide la distancia y el ángulo entre dos puntos
Medir</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>A la &amp;izquierda</translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation>Alinea a la izquierda los textos seleccionados
Alinear a la izquierda</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation>Alinea abajo los textos seleccionados
Alinear abajo</translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation>Texto &amp;centrado </translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation>Devuelve el texto de las cotas seleccionadas a la línea de cota
Texto centrado</translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation>Texto &amp;automático</translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation>Muestra el valor medido de las cotas seleccionadas
Texto automático</translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation>&amp;Línea...</translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation>Dibuja líneas
Línea</translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation>Polilínea...</translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation>Dibuja una polilínea
Polilínea</translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation>&amp;Punto...</translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation>Dibuja puntos
Punto</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Texto...</translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation>Escribe un texto
Texto</translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation>&amp;Círculo...</translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation>Dibuja círculos
Círculo</translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation>&amp;Arco...</translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation>Dibuja arcos
Arco</translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation>C&amp;ota lineal...</translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation>Acota una distancia
Cota lineal</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectángulo...</translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation>Dibuja rectángulos
Rectángulo</translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation>&amp;Gráfico...</translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation>Crea un gráfico
Gráfico</translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation>Acotación automática</translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation>Acota automáticamente la estructura
Acotación automática</translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation>Muestra u oculta la barra Archivo
Barra Archivo</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Dibujo</translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation>Muestra u oculta la barra Dibujo
Barra Dibujo</translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation>&amp;Ayudas al dibujo</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation>Muestra u oculta la barra de ayudas al dibujo
Barra de ayudas al dibujo</translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation>Muestra u oculta la barra Edición
Barra Edición</translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation>Edición ampliada</translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation>Muestra u oculta la barra Edición ampliada
Barra Edición ampliada</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation>Muestra u oculta la barra Zoom y la barra de escala
Barra Zoom</translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation>Propiedades a&amp;ctuales</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation>Muestra u oculta la barra de propiedades actuales
Barra Propiedades</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modelo</translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation>Muestra u oculta la barra del modelo estructural
Barra Modelo</translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation>Barra de resultados</translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation>Muestra u oculta la barra de resultados
Barra de resultados</translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation>Cálculo de estructuras</translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation>Muestra las barras para el cálculo de estructuras
Cálculo de estructuras</translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation>Dibujos ISO</translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation>Muestra las barras para dibujar
Dibujos ISO</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todo</translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation>Muestra todo el dibujo
Zoom Todo</translation>
    </message>
    <message>
        <source>Extents</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation>Muestra los límites del dibujo
Zoom Límites</translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation>Amplía el dibujo
Ampliar</translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation>Reduce el dibujo
Reducir</translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation>a &amp;escala</translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation>Muestra el dibujo a escala
Zoom a escala</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation>Amplía una ventana
Zoom Ventana</translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation>&amp;Dinámico</translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation>Zoom con una ventana móvil
Zoom Dinámico</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation>Vuelve al zoom anterior al último
Zoom Anterior</translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation>&amp;Redibujar</translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation>Vuelve a dibujar el dibujo
Redibujar</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation>Muestra un modelo renderizado
Renderizar</translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation>Vista del modelo
Vista del modelo</translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation>&amp;VRML</translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation>Muestra la estructura en el visor VRML
VRML</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Desarrollo</translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation>Muestra u oculta el desarrollo de una cadena de elementos
Desarrollo</translation>
    </message>
    <message>
        <source>Development...</source>
        <translation>Desarrollo...</translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation>Elige los elementos y resultados del desarrollo
Opciones del desarrollo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation>Rejilla: activar/desactivar
Rejilla</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation>Dibuja la rejilla con rayos
Rayos</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation>Ajuste: activar/desactivar
Ajuste</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Ajuste a pinzamientos</translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation>Ajuste a pinzamientos: activar/desactivar
Ajuste a pinzamientos</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>Punto &amp;final</translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation>Referencia al punto final
Punto final</translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation>Punto &amp;medio</translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation>Referencia al punto medio
Punto medio</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centro</translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation>Referencia al centro
Centro</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Nudo</translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation>Referencia al nudo
Referencia a nudo</translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation>C&amp;uadrante</translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation>Referencia al cuadrante
Cuadrante+</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Intersección</translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation>Referencia a la intersección
Intersección</translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation>Punto de in&amp;serción</translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation>Referencia al punto de inserción
Punto de inserción</translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Perpendicular</translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation>Referencia perpendicular
Perpendicular</translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation>&amp;Tangente</translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation>Referencia a la tangente
Tangente</translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation>Cerc&amp;ano</translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation>Referencia al punto más cercano
Cercano</translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation>Sistema de coordenadas de &amp;usuario...</translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation>Define el sistema de coordenadas de usuario
SCP</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation>Define el origen del dibujo
Origen</translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation>&amp;Capa...</translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation>Gestiona las capas
Capa</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation>Elige el color actual
Color</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Color &amp;PORCAPA</translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation>Dibuja con el color de la capa
Color PORCAPA</translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation>Tipo de línea...</translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation>Elige el tipo de línea actual
Tipo de línea</translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation>Grosor de línea...</translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation>Elige el grosor de línea actual
Grosor de línea</translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation>&amp;Estilo de texto...</translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation>Gestiona los estilos de texto
Estilo de texto</translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation>Estilo de cota...</translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation>Gestiona los estilos de cota
Estilo de cota</translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation>&amp;Tamaños...</translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation>Define el tamaño de punto y el factor de tipo de línea
Tamaños</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation>Color de fondo
Elegir el color de fondo</translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation>&amp;Elementos barra...</translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation>Introduce y edita los elementos barra
Elementos barra</translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation>&amp;Apoyos...</translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation>Introduce y edita los apoyos
Apoyos</translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation>Hipótesis de carga...</translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation>Gestiona las hipótesis de carga
Hipótesis de carga</translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation>Cargas en &amp;nudos...</translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation>Introduce las cargas en nudos y los asientos
Cargas en nudos</translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation>Cargas &amp;puntuales...</translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation>Introduce las cargas puntuales sobre elementos
Cargas puntuales</translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation>Cargas &amp;distribuidas...</translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation>Introduce las cargas distribuidas sobre elementos
Cargas distribuidas</translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation>Cargas &amp;térmicas...</translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation>Introduce las cargas térmicas sobre elementos
Cargas térmicas</translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation>&amp;Imperfecciones...</translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation>Introduce las imperfecciones de los elementos
Imperfecciones</translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation>Combinaciones de cargas...</translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation>Gestiona las combinaciones de cargas
Combinaciones de cargas</translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation>Respuesta estructural...</translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation>Calcula y muestra la respuesta estructural
Respuesta estructural</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation>Calcula la estructura y genera los diagramas de resultados
Calcular</translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation>Descarta los resultados
Descartar resultados</translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation>Eliminar resultados</translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation>Elimina los resultados y sus diagramas
Eliminar resultados</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation>Escribe el informe de cálculo y lo muestra
Informe</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>In&amp;forme...</translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation>Elige el contenido y el formato del informe
Opciones del informe</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protocolo</translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation>Muestra el protocolo / los resultados en formato de texto
Protocolo</translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation>Crear capas</translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation>Crea las capas para Velmora
Capas de Velmora</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Vista...</translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation>Define las opciones de visualización de la vista
Opciones de vista</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Dibujo...</translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation>Define la representación del dibujo estructural
Opciones de dibujo</translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation>Opciones de rejilla, ajuste y pinzamientos
Opciones</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Archivos...</translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation>Define los archivos de datos y los programas de visualización
Opciones de archivos</translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation>&amp;Cálculo...</translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation>Define las opciones del cálculo
Opciones de cálculo</translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation>&amp;Dimensionamiento...</translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation>Define la norma de dimensionamiento y sus coeficientes
Opciones de dimensionamiento</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation>Reinicia el programa en alemán
Alemán</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation>Reinicia el programa en inglés
Inglés</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation>Reinicia el programa en serbio
Serbio</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation>Reinicia el programa en chino
Chino</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation>Reinicia el programa en italiano
Italiano</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation>Muestra la ayuda del programa
Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasa al siguiente panel de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importar / exportar</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xto</translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation>&amp;Cota</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de herramientas</translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation>Referencia a &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Propiedades</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>Es&amp;tructura</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignDlg</name>
    <message>
        <source>Capacity of Rectangular Concrete Section</source>
        <translation>Capacidad de la sección rectangular de hormigón</translation>
    </message>
    <message>
        <source>b [cm]:</source>
        <translation>b [cm]:</translation>
    </message>
    <message>
        <source>d1 [cm]:</source>
        <translation>d1 [cm]:</translation>
    </message>
    <message>
        <source>d2 [cm]:</source>
        <translation>d2 [cm]:</translation>
    </message>
    <message>
        <source>zs1 [cm]:</source>
        <translation>zs1 [cm]:</translation>
    </message>
    <message>
        <source>zs2 [cm]:</source>
        <translation>zs2 [cm]:</translation>
    </message>
    <message>
        <source>Concrete:</source>
        <translation>Hormigón:</translation>
    </message>
    <message>
        <source>Nd:</source>
        <translation>Nd:</translation>
    </message>
    <message>
        <source>Md:</source>
        <translation>Md:</translation>
    </message>
    <message>
        <source>As1 [cm2]:</source>
        <translation>As1 [cm2]:</translation>
    </message>
    <message>
        <source>As2 [cm2]:</source>
        <translation>As2 [cm2]:</translation>
    </message>
    <message>
        <source>As,tot [cm2]:</source>
        <translation>As,tot [cm2]:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignTDlg</name>
    <message>
        <source>Capacity of Concrete T-Section</source>
        <translation>Capacidad de la sección en T de hormigón</translation>
    </message>
    <message>
        <source>&amp;Depth:</source>
        <translation>A&amp;ltura:</translation>
    </message>
    <message>
        <source>Flange &amp;Width:</source>
        <translation>&amp;Anchura del ala:</translation>
    </message>
    <message>
        <source>Web Width:</source>
        <translation>Anchura del alma:</translation>
    </message>
    <message>
        <source>Flange Depth:</source>
        <translation>Espesor del ala:</translation>
    </message>
    <message>
        <source>d1 [cm]:</source>
        <translation>d1 [cm]:</translation>
    </message>
    <message>
        <source>d2 [cm]:</source>
        <translation>d2 [cm]:</translation>
    </message>
    <message>
        <source>zs1 [cm]:</source>
        <translation>zs1 [cm]:</translation>
    </message>
    <message>
        <source>zs2 [cm]:</source>
        <translation>zs2 [cm]:</translation>
    </message>
    <message>
        <source>Concrete:</source>
        <translation>Hormigón:</translation>
    </message>
    <message>
        <source>Nd:</source>
        <translation>Nd:</translation>
    </message>
    <message>
        <source>Md:</source>
        <translation>Md:</translation>
    </message>
    <message>
        <source>As1 [cm2]:</source>
        <translation>As1 [cm2]:</translation>
    </message>
    <message>
        <source>As2 [cm2]:</source>
        <translation>As2 [cm2]:</translation>
    </message>
    <message>
        <source>As,tot [cm2]:</source>
        <translation>As,tot [cm2]:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionDlg</name>
    <message>
        <source>Concrete Section</source>
        <translation>Sección de hormigón</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rectángulo...</translation>
    </message>
    <message>
        <source>&amp;T-Beam...</source>
        <translation>Viga en &amp;T...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionRectDlg</name>
    <message>
        <source>Concrete Section    Rectangle</source>
        <translation>Sección de hormigón    Rectángulo</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>A&amp;ltura h:</translation>
    </message>
    <message>
        <source>&amp;Width b:</source>
        <translation>A&amp;nchura b:</translation>
    </message>
    <message>
        <source>d&amp;1:</source>
        <translation>d&amp;1:</translation>
    </message>
    <message>
        <source>d&amp;2:</source>
        <translation>d&amp;2:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>&amp;Beam Design</source>
        <translation>Dimensionamiento como &amp;viga</translation>
    </message>
    <message>
        <source>Column Design As1=As2</source>
        <translation>Dimensionamiento como pilar As1=As2</translation>
    </message>
    <message>
        <source>&amp;Model Column</source>
        <translation>Columna &amp;modelo</translation>
    </message>
    <message>
        <source>&amp;Sway (unbraced)</source>
        <translation>&amp;Traslacional (no arriostrado)</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>Capacidad...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionTBeam</name>
    <message>
        <source>Concrete Section   T-Beam</source>
        <translation>Sección de hormigón   Viga en T</translation>
    </message>
    <message>
        <source>Flange &amp;Width b_eff:</source>
        <translation>&amp;Anchura del ala b_eff:</translation>
    </message>
    <message>
        <source>Web Width b_w:</source>
        <translation>Anchura del alma b_w:</translation>
    </message>
    <message>
        <source>Flange Height h_f:</source>
        <translation>Espesor del ala h_f:</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>A&amp;ltura h:</translation>
    </message>
    <message>
        <source>d&amp;1:</source>
        <translation>d&amp;1:</translation>
    </message>
    <message>
        <source>d&amp;2:</source>
        <translation>d&amp;2:</translation>
    </message>
    <message>
        <source>zs:</source>
        <translation>zs:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>Capacidad...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CopyDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move Copies:</source>
        <translation>Mover las copias:</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Desde el punto:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>&amp;Hasta el punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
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
    <name>DesignSettings</name>
    <message>
        <source>Design Settings</source>
        <translation>Opciones de dimensionamiento</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Envolventes</translation>
    </message>
    <message>
        <source>Using Defined Load Combinations</source>
        <translation>A partir de las combinaciones de cargas definidas</translation>
    </message>
    <message>
        <source>Using Load Cases (Continuous Beam Mode)</source>
        <translation>A partir de las hipótesis de carga (viga continua)</translation>
    </message>
    <message>
        <source>Check for Static Equilibrium</source>
        <translation>Comprobar equilibrio estático</translation>
    </message>
    <message>
        <source>Partial Safety Factors</source>
        <translation>Coeficientes parciales</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,sup:</source>
        <translation>acción permanente
 γ &amp;G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,inf:</source>
        <translation>acción permanente
 γ &amp;G,inf:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,sup:</source>
        <translation>acción permanente
 γ G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,inf:</source>
        <translation>acción permanente
 γ G,inf:</translation>
    </message>
    <message>
        <source>imposed action
 γ &amp;Q:</source>
        <translation>acción variable
 γ &amp;Q:</translation>
    </message>
    <message>
        <source> ψ 0:</source>
        <translation> ψ 0:</translation>
    </message>
    <message>
        <source>wind action
 γ &amp;W:</source>
        <translation>viento
 γ &amp;W:</translation>
    </message>
    <message>
        <source>snow action
 γ &amp;S:</source>
        <translation>nieve
 γ &amp;S:</translation>
    </message>
    <message>
        <source>temperature action
 γ &amp;T:</source>
        <translation>temperatura
 γ &amp;T:</translation>
    </message>
    <message>
        <source>settlement
 γ St:</source>
        <translation>asiento
 γ St:</translation>
    </message>
    <message>
        <source>accidental action
 γ &amp;A:</source>
        <translation>acción accidental
 γ &amp;A:</translation>
    </message>
    <message>
        <source>other action
 γ O:</source>
        <translation>otra acción
 γ O:</translation>
    </message>
    <message>
        <source>quasi-permanent coefficient psi&amp;2:</source>
        <translation>coeficiente casi permanente psi&amp;2:</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>kmod</source>
        <translation>kmod</translation>
    </message>
    <message>
        <source>permanent:</source>
        <translation>permanente:</translation>
    </message>
    <message>
        <source>medium-term (imposed):</source>
        <translation>media duración (variable):</translation>
    </message>
    <message>
        <source>short-term (wind, snow):</source>
        <translation>corta duración (viento, nieve):</translation>
    </message>
    <message>
        <source>γ &amp;Mt:</source>
        <translation>γ &amp;Mt:</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>Elastic-Elastic</source>
        <translation>Elástico-elástico</translation>
    </message>
    <message>
        <source>Elastic-Plastic</source>
        <translation>Elástico-plástico</translation>
    </message>
    <message>
        <source>γ Ms:</source>
        <translation>γ Ms:</translation>
    </message>
    <message>
        <source>Design Code</source>
        <translation>Norma de dimensionamiento</translation>
    </message>
    <message>
        <source>Eurocode</source>
        <translation>Eurocódigo</translation>
    </message>
    <message>
        <source>DIN</source>
        <translation>DIN</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Hormigón armado</translation>
    </message>
    <message>
        <source>support and partial fixity reinforcement</source>
        <translation>armadura de apoyo y de empotramiento parcial</translation>
    </message>
    <message>
        <source>minimum reinforcement percentage</source>
        <translation>cuantía mínima de armadura</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DevelopmentDlg</name>
    <message>
        <source>Development</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>All &amp;Frame Elements:</source>
        <translation>Todos los &amp;elementos barra:</translation>
    </message>
    <message>
        <source>&amp;Development&apos;s Frame Elements:</source>
        <translation>Elementos barra del &amp;desarrollo:</translation>
    </message>
    <message>
        <source>&amp;Add --&gt;</source>
        <translation>&amp;Añadir --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- &amp;Remove</source>
        <translation>&lt;-- &amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Nx</source>
        <translation>&amp;Nx</translation>
    </message>
    <message>
        <source>&amp;Vz</source>
        <translation>&amp;Vz</translation>
    </message>
    <message>
        <source>&amp;Myy</source>
        <translation>&amp;Myy</translation>
    </message>
    <message>
        <source>d&amp;x</source>
        <translation>d&amp;x</translation>
    </message>
    <message>
        <source>d&amp;z</source>
        <translation>d&amp;z</translation>
    </message>
    <message>
        <source>φ&amp;yy</source>
        <translation>φ&amp;yy</translation>
    </message>
    <message>
        <source>Normal + Bending &amp;Stress or As</source>
        <translation>Tensión normal + de flexión o As (&amp;S)</translation>
    </message>
    <message>
        <source>Shear Stress or asw</source>
        <translation>Tensión tangencial o asw</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Hipótesis de carga o combinación:</translation>
    </message>
    <message>
        <source>Diagram Scale</source>
        <translation>Escala de diagramas</translation>
    </message>
    <message>
        <source>[mm/100 units]:</source>
        <translation>[mm/100 unidades]:</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Vertical Distance Between Diagrams [m]:</source>
        <translation>Distancia vertical entre diagramas [m]:</translation>
    </message>
    <message>
        <source>Horizontal Distance Between Diagrams [m]:</source>
        <translation>Distancia horizontal entre diagramas [m]:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DimStyleDlg</name>
    <message>
        <source>Dimension Style</source>
        <translation>Estilo de cota</translation>
    </message>
    <message>
        <source>Current Dimension Style:</source>
        <translation>Estilo de cota actual:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DispOptionDlg</name>
    <message>
        <source>View Settings</source>
        <translation>Opciones de vista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Display GCS Icon</source>
        <translation>Mostrar el icono SCU</translation>
    </message>
    <message>
        <source>GCS Color...</source>
        <translation>Color SCU...</translation>
    </message>
    <message>
        <source>Display UCS Icon</source>
        <translation>Mostrar el icono SCP</translation>
    </message>
    <message>
        <source>UCS Color...</source>
        <translation>Color SCP...</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Rejilla</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Espaciado (x / z):</translation>
    </message>
    <message>
        <source>Cross Size:</source>
        <translation>Tamaño de la cruz:</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>A&amp;juste</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Ajuste a pinzamientos</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Pinzamientos</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Distancia máxima:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Escala de impresión</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom Adjustment:</source>
        <translation>Ajuste del zoom:</translation>
    </message>
    <message>
        <source>Circle Vertices:</source>
        <translation>Vértices del círculo:</translation>
    </message>
    <message>
        <source>View Color...</source>
        <translation>Color de la vista...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Pre&amp;determinado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DistributedLoadPage</name>
    <message>
        <source>Distributed Load</source>
        <translation>Carga distribuida</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento barra:</translation>
    </message>
    <message>
        <source>&amp;Full Element Length</source>
        <translation>&amp;Longitud completa</translation>
    </message>
    <message>
        <source>&amp;Distance from Start Node [m]:</source>
        <translation>&amp;Distancia al nudo inicial [m]:</translation>
    </message>
    <message>
        <source>&amp;Length [m]:</source>
        <translation>&amp;Longitud [m]:</translation>
    </message>
    <message>
        <source>Left Load
[kN/m]:</source>
        <translation>Carga izquierda
[kN/m]:</translation>
    </message>
    <message>
        <source>Right Load
[kN/m]:</source>
        <translation>Carga derecha
[kN/m]:</translation>
    </message>
    <message>
        <source>&amp;z - direction</source>
        <translation>Dirección &amp;z</translation>
    </message>
    <message>
        <source>&amp;x - direction</source>
        <translation>Dirección &amp;x</translation>
    </message>
    <message>
        <source>Element Global</source>
        <translation>Global por elemento</translation>
    </message>
    <message>
        <source>&amp;System Global</source>
        <translation>Global en &amp;proyección</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>DrawForceSettingPage</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Annotate &amp;Force</source>
        <translation>Rotular &amp;fuerza</translation>
    </message>
    <message>
        <source>Force &amp;Size [mm]:</source>
        <translation>&amp;Tamaño de fuerza [mm]:</translation>
    </message>
    <message>
        <source>F. Distance[mm]:</source>
        <translation>Distancia fuerza[mm]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>DrawSettingPage</name>
    <message>
        <source>Extents</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>&amp;Lower left corner [m]:</source>
        <translation>Esquina inferior &amp;izquierda [m]:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Upper right corner [m]:</source>
        <translation>Esquina superior &amp;derecha [m]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>DxfInDlg</name>
    <message>
        <source>DxfIn</source>
        <translation>Importar DXF</translation>
    </message>
    <message>
        <source>&amp;Scale 1:</source>
        <translation>&amp;Escala 1:</translation>
    </message>
    <message>
        <source>&amp;Text Scale 1:</source>
        <translation>Escala del &amp;texto 1:</translation>
    </message>
    <message>
        <source>Color = &amp;Line Thickness</source>
        <translation>Color = grosor de &amp;línea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EPointDlg</name>
    <message>
        <source>Edit Node</source>
        <translation>Editar nudo</translation>
    </message>
    <message>
        <source>&amp;Node Coordinates:</source>
        <translation>Coordenadas del &amp;nudo:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>cambios</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditPolyLinePage</name>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Vértices:</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Insertar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Cerrada</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Rellena</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>&amp;Sombreada</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Ocultar la polilínea</translation>
    </message>
</context>
<context>
    <name>EditScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale: 1 / </source>
        <translation>Escala: 1 / </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ExtendDlg</name>
    <message>
        <source>Extend / Trim</source>
        <translation>Alargar / recortar</translation>
    </message>
    <message>
        <source>&amp;Point near boundary edge:</source>
        <translation>&amp;Punto cerca del borde límite:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>FilletDlg</name>
    <message>
        <source>Fillet</source>
        <translation>Empalme</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radio:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>GraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>Punto &amp;inicial:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint:</source>
        <translation>Punto &amp;final:</translation>
    </message>
    <message>
        <source>Graph Data</source>
        <translation>Datos del gráfico</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Insertar...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>De&amp;lete...</source>
        <translation>E&amp;liminar...</translation>
    </message>
    <message>
        <source>All Graphs</source>
        <translation>Todos los gráficos</translation>
    </message>
    <message>
        <source>Draw A&amp;xis</source>
        <translation>Dibujar el &amp;eje</translation>
    </message>
    <message>
        <source>Annotate graphs at specific points</source>
        <translation>Rotular los gráficos en puntos concretos</translation>
    </message>
    <message>
        <source>Annotate graphs at all points</source>
        <translation>Rotular los gráficos en todos los puntos</translation>
    </message>
    <message>
        <source>Do NOT annotate graphs</source>
        <translation>NO rotular los gráficos</translation>
    </message>
    <message>
        <source>Draw &amp;Hatching Lines</source>
        <translation>Dibujar las líneas de &amp;sombreado</translation>
    </message>
    <message>
        <source>This Graph</source>
        <translation>Este gráfico</translation>
    </message>
    <message>
        <source>Draw Positive Data &amp;Upwards</source>
        <translation>Dibujar los valores positivos hacia a&amp;rriba</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GridDlg</name>
    <message>
        <source>Grid and Snap Settings</source>
        <translation>Opciones de rejilla y ajuste</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Rejilla</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Espaciado (x / z):</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>A&amp;juste</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Pinzamientos</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Distancia máxima:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImperfectionPage</name>
    <message>
        <source>Imperfection</source>
        <translation>Imperfección</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento barra:</translation>
    </message>
    <message>
        <source>0 means NO inclination / eccentricity</source>
        <translation>0 significa SIN inclinación / excentricidad</translation>
    </message>
    <message>
        <source>&amp;Inclination:   1  /</source>
        <translation>&amp;Inclinación:   1  /</translation>
    </message>
    <message>
        <source>Eccentricity:   L /</source>
        <translation>Excentricidad:   L /</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>LayerDlg</name>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Current Layer:</source>
        <translation>Capa actual:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LineDlg</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Start Point</source>
        <translation>Punto &amp;inicial</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>Punto &amp;final</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>Á&amp;ngulo:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Abs&amp;oluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polar</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Cerrada</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Rellena</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>&amp;Sombreada</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Ocultar la polilínea</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>LineProp</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>Punto &amp;inicial:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Endpoint:</source>
        <translation>Punto &amp;final:</translation>
    </message>
</context>
<context>
    <name>LineTypeDlg</name>
    <message>
        <source>Line Type</source>
        <translation>Tipo de línea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LinearDimensionPg</name>
    <message>
        <source>Linear Dimension</source>
        <translation>Cota lineal</translation>
    </message>
    <message>
        <source>&amp;First Extension Line Origin:</source>
        <translation>Origen de la &amp;primera línea de referencia:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Second Extension Line Origin:</source>
        <translation>Origen de la &amp;segunda línea de referencia:</translation>
    </message>
    <message>
        <source>&amp;Dimension Line Location:</source>
        <translation>Posición de la línea de &amp;cota:</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation>Alineada</translation>
    </message>
    <message>
        <source>&amp;Rotated / Angle:</source>
        <translation>&amp;Girada / ángulo:</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>&amp;Text Location:</source>
        <translation>Posición del &amp;texto:</translation>
    </message>
    <message>
        <source>Automatic Text</source>
        <translation>Texto automático</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>LoadCaseDlg</name>
    <message>
        <source>Load Case</source>
        <translation>Hipótesis de carga</translation>
    </message>
    <message>
        <source>Current Load Case:</source>
        <translation>Hipótesis de carga actual:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;ueva</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
</context>
<context>
    <name>LoadCaseResultPage</name>
    <message>
        <source>Structural Response</source>
        <translation>Respuesta estructural</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Hipótesis de carga o combinación:</translation>
    </message>
    <message>
        <source>System + Loads</source>
        <translation>Sistema + cargas</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reacciones</translation>
    </message>
    <message>
        <source>Deformed Shape</source>
        <translation>Deformada</translation>
    </message>
    <message>
        <source>Axial Forces Nx</source>
        <translation>Axiles Nx</translation>
    </message>
    <message>
        <source>Shear Forces Vz</source>
        <translation>Cortantes Vz</translation>
    </message>
    <message>
        <source>Bending Moments Myy</source>
        <translation>Momentos flectores Myy</translation>
    </message>
    <message>
        <source>Element Deflections dz</source>
        <translation>Deformaciones de barra dz</translation>
    </message>
    <message>
        <source>Element Deflections dx</source>
        <translation>Deformaciones de barra dx</translation>
    </message>
    <message>
        <source>Normal Stress σ Nx</source>
        <translation>Tensión normal σ Nx</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Bot)</source>
        <translation>Tensión de flexión σ Myy (inf)</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Top)</source>
        <translation>Tensión de flexión σ Myy (sup)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Bot)</source>
        <translation>σ Nx + σ Myy (inf)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Top)</source>
        <translation>σ Nx + σ Myy (sup)</translation>
    </message>
    <message>
        <source>Shear Stress τ Vz</source>
        <translation>Tensión tangencial τ Vz</translation>
    </message>
    <message>
        <source>Stress Ratio Sd/Rd [%]</source>
        <translation>Aprovechamiento de tensión Sd/Rd [%]</translation>
    </message>
    <message>
        <source>Required Reinforcement:</source>
        <translation>Armadura necesaria:</translation>
    </message>
    <message>
        <source>As(Top)</source>
        <translation>As(sup)</translation>
    </message>
    <message>
        <source>As(Bot)</source>
        <translation>As(inf)</translation>
    </message>
    <message>
        <source>As(Top+Bot)</source>
        <translation>As(sup+inf)</translation>
    </message>
    <message>
        <source>asw</source>
        <translation>asw</translation>
    </message>
</context>
<context>
    <name>LoadCombEditDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>Combinación de cargas</translation>
    </message>
    <message>
        <source>&amp;Load Case</source>
        <translation>&amp;Hipótesis de carga</translation>
    </message>
    <message>
        <source> &amp;x</source>
        <translation> &amp;x</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>LoadCombGenerator</name>
    <message>
        <source>Load Combinations - Generator Settings</source>
        <translation>Combinaciones de cargas - Ajustes del generador</translation>
    </message>
    <message>
        <source>&amp;Simplified, for building structures</source>
        <translation>&amp;Simplificado, para estructuras de edificación</translation>
    </message>
    <message>
        <source>Consider the &amp;most unvarourable variable load case</source>
        <translation>Considerar la hipótesis de carga variable &amp;más desfavorable</translation>
    </message>
    <message>
        <source>Consider a&amp;ll unvarourable variable load cases</source>
        <translation>Considerar &amp;todas las hipótesis de carga variables desfavorables</translation>
    </message>
    <message>
        <source>Consider &amp;favourable effect of permanent load cases</source>
        <translation>Considerar el efecto &amp;favorable de las hipótesis de carga permanentes</translation>
    </message>
    <message>
        <source>Consider &amp;accidental load cases</source>
        <translation>Considerar las hipótesis de carga &amp;accidentales</translation>
    </message>
    <message>
        <source>Maximum &amp;number of load combinations to generate:</source>
        <translation>&amp;Número máximo de combinaciones de cargas a generar:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>LoadCombinationDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>Combinación de cargas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete A&amp;ll</source>
        <translation>Eliminar &amp;todas</translation>
    </message>
    <message>
        <source>EC Default...</source>
        <translation>Predeterminadas EC...</translation>
    </message>
    <message>
        <source>Load Case  x  &amp;Factor   Type</source>
        <translation>Hipótesis de carga  x  &amp;Factor   Tipo</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>MaterialDlg</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>α T [1/K]</source>
        <translation>α T [1/K]</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Densidad ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Coeficiente de Poisson ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Standard...</source>
        <translation>&amp;Estándar...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>MaterialEditDlg</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro</translation>
    </message>
    <message>
        <source>Structural Steel</source>
        <translation>Acero estructural</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Hormigón armado</translation>
    </message>
    <message>
        <source>Structural Timber</source>
        <translation>Madera estructural</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>Coefficient of Expansion &amp;α T [1/K]:</source>
        <translation>Coeficiente de dilatación &amp;α T [1/K]:</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Densidad ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s Ratio ν:</source>
        <translation>Coeficiente de &amp;Poisson ν:</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>fmk [MN/m2]:</source>
        <translation>fmk [MN/m2]:</translation>
    </message>
    <message>
        <source>fvk [MN/m2]:</source>
        <translation>fvk [MN/m2]:</translation>
    </message>
    <message>
        <source>ftk [MN/m2]:</source>
        <translation>ftk [MN/m2]:</translation>
    </message>
    <message>
        <source>fck [MN/m2]:</source>
        <translation>fck [MN/m2]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MeasureDlg</name>
    <message>
        <source>Measure Distance [m]</source>
        <translation>Medir distancia [m]</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Desde el punto:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>&amp;Hasta el punto:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>dx:</source>
        <translation>dx:</translation>
    </message>
    <message>
        <source>dz:</source>
        <translation>dz:</translation>
    </message>
    <message>
        <source>+  ---&gt;</source>
        <translation>+  ---&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Could not access %s!</source>
        <translation>¡No se pudo acceder a %s!</translation>
    </message>
    <message>
        <source>Error %d, cannot start program</source>
        <translation>Error %d, no se puede iniciar el programa</translation>
    </message>
    <message>
        <source>Label is used, already.</source>
        <translation>La designación ya está en uso.</translation>
    </message>
</context>
<context>
    <name>MirrorDlg</name>
    <message>
        <source>Mirror</source>
        <translation>Simetría</translation>
    </message>
    <message>
        <source>Define mirrorline by two points:</source>
        <translation>Defina el eje de simetría con dos puntos:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Punto inicial:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>Endpoint:</source>
        <translation>Punto final:</translation>
    </message>
    <message>
        <source>Delete old objects</source>
        <translation>Eliminar los objetos originales</translation>
    </message>
    <message>
        <source>Point reflection</source>
        <translation>Simetría central</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Desde el punto:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;To Point:</source>
        <translation>&amp;Hasta el punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>NodeLoadDlg</name>
    <message>
        <source>Node Load</source>
        <translation>Carga en nudo</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Nudo:</translation>
    </message>
    <message>
        <source>Forces and Moments</source>
        <translation>Fuerzas y momentos</translation>
    </message>
    <message>
        <source>&amp;X [kN]:</source>
        <translation>&amp;X [kN]:</translation>
    </message>
    <message>
        <source>&amp;Z [kN]:</source>
        <translation>&amp;Z [kN]:</translation>
    </message>
    <message>
        <source>&amp;Y-Y [kNm]:</source>
        <translation>&amp;Y-Y [kNm]:</translation>
    </message>
    <message>
        <source>Prescribed Displacements</source>
        <translation>Desplazamientos impuestos</translation>
    </message>
    <message>
        <source>x [m]:</source>
        <translation>x [m]:</translation>
    </message>
    <message>
        <source>z [m]:</source>
        <translation>z [m]:</translation>
    </message>
    <message>
        <source>φ yy [rad]:</source>
        <translation>φ yy [rad]:</translation>
    </message>
    <message>
        <source>Support Settlement</source>
        <translation>Asiento del apoyo</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>ObjectSelectionDlg</name>
    <message>
        <source>Select Object</source>
        <translation>Seleccionar objeto</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>OffsetDlg</name>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distancia:</translation>
    </message>
    <message>
        <source>&amp;Side to Offset:</source>
        <translation>&amp;Lado del desfase:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>User Coordinate System (UCS)</source>
        <translation>Sistema de coordenadas de usuario (SCP)</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>Ángulo de &amp;rotación:</translation>
    </message>
    <message>
        <source>&amp;Distance from Global Coordinate System (x/z):</source>
        <translation>&amp;Distancia al sistema de coordenadas universal (x/z):</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Reset to GCS</source>
        <translation>&amp;Volver al SCU</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>PointLoadPage</name>
    <message>
        <source>Concentrated Load</source>
        <translation>Carga puntual</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento barra:</translation>
    </message>
    <message>
        <source>&amp;Distance [m]:</source>
        <translation>&amp;Distancia [m]:</translation>
    </message>
    <message>
        <source>Forces and Moments:</source>
        <translation>Fuerzas y momentos:</translation>
    </message>
    <message>
        <source>&amp;X [kN]:</source>
        <translation>&amp;X [kN]:</translation>
    </message>
    <message>
        <source>&amp;Z [kN]:</source>
        <translation>&amp;Z [kN]:</translation>
    </message>
    <message>
        <source>&amp;Y-Y [kNm]:</source>
        <translation>&amp;Y-Y [kNm]:</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globales</translation>
    </message>
    <message>
        <source>Translations
and Rotations
(Influence Lines;Pre-
stressing):</source>
        <translation>Traslaciones
y giros
(líneas de influencia;
pretensado):</translation>
    </message>
    <message>
        <source>x [m]:</source>
        <translation>x [m]:</translation>
    </message>
    <message>
        <source>z [m]:</source>
        <translation>z [m]:</translation>
    </message>
    <message>
        <source>φ yy [rad]:</source>
        <translation>φ yy [rad]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>PointProp</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>A&amp;t:</source>
        <translation>&amp;En:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Draw &amp;Dot</source>
        <translation>Dibujar un &amp;punto</translation>
    </message>
    <message>
        <source>Draw &amp;Nothing</source>
        <translation>&amp;No dibujar nada</translation>
    </message>
    <message>
        <source>Draw &amp;Cross</source>
        <translation>Dibujar una &amp;cruz</translation>
    </message>
    <message>
        <source>Draw &amp;X</source>
        <translation>Dibujar una &amp;X</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>PrInfo</name>
    <message>
        <source>Project Information</source>
        <translation>Información del proyecto</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Empresa:</translation>
    </message>
    <message>
        <source>&amp;Engineer (short):</source>
        <translation>&amp;Ingeniero (abreviado):</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Proyecto:</translation>
    </message>
    <message>
        <source>&amp;Structural Element:</source>
        <translation>Elemento e&amp;structural:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;+</source>
        <translation>&amp;+</translation>
    </message>
    <message>
        <source>&amp;-</source>
        <translation>&amp;-</translation>
    </message>
    <message>
        <source>Page &amp;Setup...</source>
        <translation>Configurar &amp;página...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Configurar impresora...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDlg</name>
    <message>
        <source>Page Setup (mm)</source>
        <translation>Configurar página (mm)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Derecho:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>S&amp;uperior:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>In&amp;ferior:</translation>
    </message>
    <message>
        <source>above &amp;Header:</source>
        <translation>sobre el &amp;encabezado:</translation>
    </message>
    <message>
        <source>below &amp;Footer:</source>
        <translation>bajo el pie de pági&amp;na:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Escala de impresión</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Drawing Origin:</source>
        <translation>Origen del dibujo:</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>&amp;z:</source>
        <translation>&amp;z:</translation>
    </message>
    <message>
        <source>Title Block</source>
        <translation>Cajetín</translation>
    </message>
    <message>
        <source>Bi&amp;g</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Pequeño</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>PS-compatible</source>
        <translation>Compatible con PS</translation>
    </message>
    <message>
        <source>Start with page number</source>
        <translation>Empezar por la página número</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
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
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>Color BYLAYER</source>
        <translation>Color PORCAPA</translation>
    </message>
    <message>
        <source>Line Type:</source>
        <translation>Tipo de línea:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Grosor de línea:</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>PORCAPA</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Capa:</translation>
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
    <name>ProtocolSettings</name>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Adds ticked components to report</source>
        <translation>Añade al informe los componentes marcados</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Structural &amp;Model</source>
        <translation>&amp;Modelo estructural</translation>
    </message>
    <message>
        <source>Static &amp;Loads</source>
        <translation>&amp;Cargas</translation>
    </message>
    <message>
        <source>Matrix &amp;Displacement Method</source>
        <translation>Método matricial de &amp;desplazamientos</translation>
    </message>
    <message>
        <source>Beam Matrices</source>
        <translation>Matrices de barras</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>S. Response - Load &amp;Cases</source>
        <translation>Resp. estructural - &amp;hipótesis de carga</translation>
    </message>
    <message>
        <source>Support Reactions</source>
        <translation>Reacciones en los apoyos</translation>
    </message>
    <message>
        <source>Internal Forces and Moments</source>
        <translation>Esfuerzos</translation>
    </message>
    <message>
        <source>Element Displacements</source>
        <translation>Desplazamientos de barras</translation>
    </message>
    <message>
        <source>Node Displacements</source>
        <translation>Desplazamientos de nudos</translation>
    </message>
    <message>
        <source>S. Response - Load Com&amp;binations</source>
        <translation>Resp. estructural - com&amp;binaciones de cargas</translation>
    </message>
    <message>
        <source>Structural Response - &amp;Envelopes</source>
        <translation>Respuesta estructural - &amp;envolventes</translation>
    </message>
    <message>
        <source>Stress Envelopes</source>
        <translation>Envolventes de tensiones</translation>
    </message>
    <message>
        <source>Required Reinforcement</source>
        <translation>Armadura necesaria</translation>
    </message>
    <message>
        <source>Results at all element points</source>
        <translation>Resultados en todos los puntos de la barra</translation>
    </message>
    <message>
        <source>Results at specific element points</source>
        <translation>Resultados en puntos concretos de la barra</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Estudiantes</translation>
    </message>
</context>
<context>
    <name>RectDlg</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>A&amp;ltura h [cm]:</translation>
    </message>
    <message>
        <source>Width b [cm]:</source>
        <translation>Anchura b [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RectPage</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Enter Corners</source>
        <translation>Introducir las esquinas</translation>
    </message>
    <message>
        <source>&amp;Lower Left Corner:</source>
        <translation>Esquina inferior &amp;izquierda:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>&amp;Upper Right Corner:</source>
        <translation>Esquina superior &amp;derecha:</translation>
    </message>
    <message>
        <source>Enter Length/Height</source>
        <translation>Introducir longitud/altura</translation>
    </message>
    <message>
        <source>&amp;Center Point:</source>
        <translation>&amp;Centro:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;ltura:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>Á&amp;ngulo:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>ResultBar</name>
    <message>
        <source>Result case</source>
        <translation>Caso de resultados</translation>
    </message>
    <message>
        <source>Result kind</source>
        <translation>Tipo de resultado</translation>
    </message>
    <message>
        <source>Diagram size</source>
        <translation>Tamaño del diagrama</translation>
    </message>
    <message>
        <source>Deflection scale</source>
        <translation>Escala de la deformada</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nudos</translation>
    </message>
</context>
<context>
    <name>RotationDlg</name>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>Ángulo de &amp;rotación:</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>grados en sentido antihorario</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>Punto &amp;base:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Scale &amp;Factor:</source>
        <translation>&amp;Factor de escala:</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>Punto &amp;base:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>z:</source>
        <translation>z:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>SectionDlg</name>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>h [cm]:</source>
        <translation>h [cm]:</translation>
    </message>
    <message>
        <source>b [cm]:</source>
        <translation>b [cm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz[cm2]:</source>
        <translation>Avz[cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>Web width [cm]:</source>
        <translation>Anchura del alma [cm]:</translation>
    </message>
    <message>
        <source>Flange width [cm]:</source>
        <translation>Anchura del ala [cm]:</translation>
    </message>
    <message>
        <source>Flange height [cm]:</source>
        <translation>Espesor del ala [cm]:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Standard Steel Sections...</source>
        <translation>Perfiles de acero normali&amp;zados...</translation>
    </message>
    <message>
        <source>&amp;Timber Section...</source>
        <translation>Sección de &amp;madera...</translation>
    </message>
    <message>
        <source>&amp;Concrete Section...</source>
        <translation>Sección de &amp;hormigón...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>SectionEditDlg</name>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>A&amp;ltura h [cm]:</translation>
    </message>
    <message>
        <source>centre of gravity zs [cm]</source>
        <translation>centro de gravedad zs [cm]</translation>
    </message>
    <message>
        <source>cross-sectional area Ax [cm2]</source>
        <translation>área de la sección Ax [cm2]</translation>
    </message>
    <message>
        <source>shear area Avz [cm2]</source>
        <translation>área de cortante Avz [cm2]</translation>
    </message>
    <message>
        <source>second moment of area Iyy [cm4]</source>
        <translation>momento de inercia Iyy [cm4]</translation>
    </message>
    <message>
        <source>Rectangle...</source>
        <translation>Rectángulo...</translation>
    </message>
    <message>
        <source>Circle...</source>
        <translation>Círculo...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SizeDlg</name>
    <message>
        <source>Sizes [mm]</source>
        <translation>Tamaños [mm]</translation>
    </message>
    <message>
        <source>&amp;Point Size:</source>
        <translation>Tamaño de &amp;punto:</translation>
    </message>
    <message>
        <source>Line Type
Factor:</source>
        <translation>Factor del tipo
de línea:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StabilityPage</name>
    <message>
        <source>Stability</source>
        <translation>Estabilidad</translation>
    </message>
    <message>
        <source>&amp;Buckling Design</source>
        <translation>&amp;Dimensionamiento a pandeo</translation>
    </message>
    <message>
        <source>β&amp;y = ly/L =</source>
        <translation>β&amp;y = ly/L =</translation>
    </message>
    <message>
        <source>β&amp;z = lz/L =</source>
        <translation>β&amp;z = lz/L =</translation>
    </message>
    <message>
        <source>Additional Torsional Stiffness c υ,k [kNm/m]:</source>
        <translation>Rigidez torsional adicional c υ,k [kNm/m]:</translation>
    </message>
    <message>
        <source>&amp;Ixx.id = Ixx + </source>
        <translation>&amp;Ixx.id = Ixx + </translation>
    </message>
    <message>
        <source> * lz * lz / (π*π*G)</source>
        <translation> * lz * lz / (π*π*G)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>StandardMaterialDlg</name>
    <message>
        <source>Standard Materials</source>
        <translation>Materiales estándar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>G [kN/m2]</source>
        <translation>G [kN/m2]</translation>
    </message>
    <message>
        <source>α T [1/K]</source>
        <translation>α T [1/K]</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Densidad ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Coeficiente de Poisson ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StandardSectionDlg</name>
    <message>
        <source>Standard Steel Sections</source>
        <translation>Perfiles de acero normalizados</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Designación:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>Conformado en frío</translation>
    </message>
    <message>
        <source>half</source>
        <translation>mitad</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>flexión alrededor del eje zz</translation>
    </message>
    <message>
        <source>h [mm]:</source>
        <translation>h [mm]:</translation>
    </message>
    <message>
        <source>b [mm]:</source>
        <translation>b [mm]:</translation>
    </message>
    <message>
        <source>tf [mm]:</source>
        <translation>tf [mm]:</translation>
    </message>
    <message>
        <source>tw [mm]:</source>
        <translation>tw [mm]:</translation>
    </message>
    <message>
        <source>r [mm]:</source>
        <translation>r [mm]:</translation>
    </message>
    <message>
        <source>r2 [mm]:</source>
        <translation>r2 [mm]:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avy [cm2]:</source>
        <translation>Avy [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Torsion Constant  Ixx [cm4]:</source>
        <translation>Constante de torsión  Ixx [cm4]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Izz [cm4]:</source>
        <translation>Izz [cm4]:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SteelSectionDlg</name>
    <message>
        <source>Steel Section</source>
        <translation>Perfil de acero</translation>
    </message>
    <message>
        <source> Type:</source>
        <translation> Tipo:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Designación:</translation>
    </message>
    <message>
        <source>&amp;h [mm]:</source>
        <translation>&amp;h [mm]:</translation>
    </message>
    <message>
        <source>&amp;b [mm]:</source>
        <translation>&amp;b [mm]:</translation>
    </message>
    <message>
        <source>tf [mm]:</source>
        <translation>tf [mm]:</translation>
    </message>
    <message>
        <source>tw [mm]:</source>
        <translation>tw [mm]:</translation>
    </message>
    <message>
        <source>&amp;r [mm]:</source>
        <translation>&amp;r [mm]:</translation>
    </message>
    <message>
        <source>r2 [mm]:</source>
        <translation>r2 [mm]:</translation>
    </message>
    <message>
        <source>r3 [mm]:</source>
        <translation>r3 [mm]:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>Conformado en frío</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>flexión alrededor del eje zz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>StiffnessDlg</name>
    <message>
        <source>Matrices</source>
        <translation>Matrices</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>element stiffness matrix:k (i,loc)</source>
        <translation>matriz de rigidez del elemento:k (i,loc)</translation>
    </message>
    <message>
        <source>element stiffness matrix</source>
        <translation>matriz de rigidez del elemento</translation>
    </message>
    <message>
        <source>in global coordinates: k (i,glob)</source>
        <translation>en coordenadas globales: k (i,glob)</translation>
    </message>
    <message>
        <source>Transformation Matrix:  t (i)</source>
        <translation>Matriz de transformación:  t (i)</translation>
    </message>
    <message>
        <source>Transposed t (i)</source>
        <translation>Traspuesta t (i)</translation>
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
        <translation>Velmora

Velmora
Archivos de Velmora (*.vmd)
.vmd
Velmora.Document
Velmora.Document</translation>
    </message>
    <message>
        <source>0.0 s</source>
        <translation>0.0 s</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>REJILLA</translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation>AJUSTE</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation>Error en el comando.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>No program is set to show %1: choose one in the file settings (Files...).</source>
        <translation>No hay ningún programa definido para mostrar %1: elija uno en la configuración de archivos (Archivos...).</translation>
    </message>
    <message>
        <source>XML Files (*.xml)|*.xml||</source>
        <translation>Archivos XML (*.xml)|*.xml||</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>&amp;Text Style:</source>
        <translation>Estilo de &amp;texto:</translation>
    </message>
    <message>
        <source>&amp;Dimension Style:</source>
        <translation>Estilo de &amp;cota:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>SupportDlg</name>
    <message>
        <source>Support</source>
        <translation>Apoyo</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Nudo:</translation>
    </message>
    <message>
        <source>Support Stiffness [kN/m] :  -1 = fixed</source>
        <translation>Rigidez del apoyo [kN/m] :  -1 = fijo</translation>
    </message>
    <message>
        <source>&amp;x-displacement:</source>
        <translation>Desplazamiento &amp;x:</translation>
    </message>
    <message>
        <source>&amp;z-displacement:</source>
        <translation>Desplazamiento &amp;z:</translation>
    </message>
    <message>
        <source>&amp;y-y-rotation:</source>
        <translation>Giro &amp;y-y:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TLoadPage</name>
    <message>
        <source>Temperature Load</source>
        <translation>Carga térmica</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento barra:</translation>
    </message>
    <message>
        <source>&amp;Top [K]:</source>
        <translation>&amp;Superior [K]:</translation>
    </message>
    <message>
        <source>B&amp;ottom [K]:</source>
        <translation>&amp;Inferior [K]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>Text Format</source>
        <translation>Formato de texto</translation>
    </message>
    <message>
        <source>Text Size (pt):</source>
        <translation>Tamaño de texto (pt):</translation>
    </message>
    <message>
        <source>Main Header:</source>
        <translation>Título principal:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Table Caption:</source>
        <translation>Título de tabla:</translation>
    </message>
    <message>
        <source>Table Header:</source>
        <translation>Encabezado de tabla:</translation>
    </message>
    <message>
        <source>Table Data:</source>
        <translation>Datos de tabla:</translation>
    </message>
    <message>
        <source>Border Thickness (pt):</source>
        <translation>Grosor de bordes (pt):</translation>
    </message>
    <message>
        <source>Table Border:</source>
        <translation>Borde de tabla:</translation>
    </message>
    <message>
        <source>Cell Border:</source>
        <translation>Borde de celda:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Ancho de imagen:</translation>
    </message>
    <message>
        <source>Align Header</source>
        <translation>Alinear encabezado</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Align Data</source>
        <translation>Alinear datos</translation>
    </message>
    <message>
        <source>Page Breaks</source>
        <translation>Saltos de página</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>Árbol de navegación</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
</context>
<context>
    <name>TextProp</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <source>&amp;Insertion Point:</source>
        <translation>Punto de &amp;inserción:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>Á&amp;ngulo:</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>Caracteres &amp;especiales</translation>
    </message>
    <message>
        <source>&amp;Character Map...</source>
        <translation>&amp;Mapa de caracteres...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
</context>
<context>
    <name>TextPropDlg</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;Layer:</source>
        <translation>&amp;Capa:</translation>
    </message>
    <message>
        <source>Text &amp;Style:</source>
        <translation>&amp;Estilo de texto:</translation>
    </message>
</context>
<context>
    <name>ThickDlg</name>
    <message>
        <source>Current Line Thickness</source>
        <translation>Grosor de línea actual</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>PORCAPA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ThickDlg2</name>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0.18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0.25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0.35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0.70</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TimberSectionDlg</name>
    <message>
        <source>Rectangular Timber Section</source>
        <translation>Sección rectangular de madera</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;ltura:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>A&amp;nchura:</translation>
    </message>
    <message>
        <source>Ax [cm2]:</source>
        <translation>Ax [cm2]:</translation>
    </message>
    <message>
        <source>Avz [cm2]:</source>
        <translation>Avz [cm2]:</translation>
    </message>
    <message>
        <source>Iyy [cm4]:</source>
        <translation>Iyy [cm4]:</translation>
    </message>
    <message>
        <source>Syy [cm3]:</source>
        <translation>Syy [cm3]:</translation>
    </message>
    <message>
        <source>h/2:</source>
        <translation>h/2:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TxtStyleDlg</name>
    <message>
        <source>Text Style</source>
        <translation>Estilo de texto</translation>
    </message>
    <message>
        <source>Current Text Style:</source>
        <translation>Estilo de texto actual:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Color &amp;PORCAPA</translation>
    </message>
    <message>
        <source>Text Scale:</source>
        <translation>Escala del texto:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VLMSettingsDlg</name>
    <message>
        <source>Velmora File Settings</source>
        <translation>Opciones de archivos de Velmora</translation>
    </message>
    <message>
        <source>Standard Material File:</source>
        <translation>Archivo de materiales estándar:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Standard Steel
Section File:</source>
        <translation>Archivo de secciones
de acero estándar:</translation>
    </message>
    <message>
        <source>Report File:</source>
        <translation>Archivo del informe:</translation>
    </message>
    <message>
        <source>Corvex File:</source>
        <translation>Archivo Corvex:</translation>
    </message>
    <message>
        <source>Velmora Data File:</source>
        <translation>Archivo de datos de Velmora:</translation>
    </message>
    <message>
        <source>Vrml Browser:</source>
        <translation>Visor VRML:</translation>
    </message>
    <message>
        <source>Velmora:</source>
        <translation>Velmora:</translation>
    </message>
    <message>
        <source>RC Design File:</source>
        <translation>Archivo de dimensionamiento de hormigón armado:</translation>
    </message>
    <message>
        <source>Image Files:</source>
        <translation>Archivos de imagen:</translation>
    </message>
    <message>
        <source>Html Browser:</source>
        <translation>Navegador HTML:</translation>
    </message>
    <message>
        <source>Help Browser:</source>
        <translation>Visor de la ayuda:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VelmoraDrawSetting</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Draw all elements &amp;underlined</source>
        <translation>Dibujar todos los elementos &amp;subrayados</translation>
    </message>
    <message>
        <source>Annotate elements with name</source>
        <translation>Rotular elementos con nombre</translation>
    </message>
    <message>
        <source>Annotate elements with material</source>
        <translation>Rotular elementos con material</translation>
    </message>
    <message>
        <source>Annotate elements with section</source>
        <translation>Rotular elementos con sección</translation>
    </message>
    <message>
        <source>Annotate &amp;nodes</source>
        <translation>Rotular &amp;nudos</translation>
    </message>
    <message>
        <source>Annotate forces</source>
        <translation>Rotular fuerzas</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desfase</translation>
    </message>
    <message>
        <source>N, Nm</source>
        <translation>N, Nm</translation>
    </message>
    <message>
        <source>&amp;Hinge size [mm]:</source>
        <translation>Tamaño de &amp;articulación [mm]:</translation>
    </message>
    <message>
        <source>&amp;Force size [mm]:</source>
        <translation>Tamaño de &amp;fuerza [mm]:</translation>
    </message>
    <message>
        <source>F. distance [mm]:</source>
        <translation>Distancia de fuerza [mm]:</translation>
    </message>
    <message>
        <source>Deflection &amp;scale:</source>
        <translation>&amp;Escala de la deformada:</translation>
    </message>
    <message>
        <source>Diagram scale [mm/100 units]:</source>
        <translation>Escala de diagramas [mm/100 unidades]:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimales:</translation>
    </message>
    <message>
        <source>Annotate diagrams at specific points</source>
        <translation>Rotular diagramas en puntos concretos</translation>
    </message>
    <message>
        <source>Annotate diagrams at all points</source>
        <translation>Rotular diagramas en todos los puntos</translation>
    </message>
    <message>
        <source>Do NOT annotate diagrams</source>
        <translation>NO rotular diagramas</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>Rayado</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Structural analysis and design of plane frames</source>
        <translation>Cálculo y dimensionamiento de estructuras planas de barras</translation>
    </message>
    <message>
        <source>Developed and made by OrvaneSoftware</source>
        <translation>Desarrollado y realizado por OrvaneSoftware</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Shrink</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ampliar</translation>
    </message>
</context>
</TS>
