<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AnalysisSettingsDlg</name>
    <message>
        <source>Analysis Settings</source>
        <translation>Impostazioni di analisi</translation>
    </message>
    <message>
        <source>Second Order &amp;Analysis</source>
        <translation>&amp;Analisi del secondo ordine</translation>
    </message>
    <message>
        <source>&amp;Neglect Shear Deformations</source>
        <translation>&amp;Trascura le deformazioni a taglio</translation>
    </message>
    <message>
        <source>Activate &amp;Self-Weight Load</source>
        <translation>Attiva &amp;carico da peso proprio</translation>
    </message>
    <message>
        <source>&amp;Check for Truss Nodes</source>
        <translation>&amp;Verifica nodi di travatura reticolare</translation>
    </message>
    <message>
        <source>Node Snap:</source>
        <translation>Aggancio nodi:</translation>
    </message>
    <message>
        <source>Diagram Points:</source>
        <translation>Punti del diagramma:</translation>
    </message>
    <message>
        <source>Analysis is cancelled if a node displacement is larger than [m] </source>
        <translation>L&apos;analisi si interrompe se uno spostamento nodale supera [m] </translation>
    </message>
    <message>
        <source>or a rotation is larger than [rad] </source>
        <translation>o una rotazione supera [rad] </translation>
    </message>
    <message>
        <source>Matrix checks</source>
        <translation>Controllo della matrice</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>&amp;Raggio:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Angolo iniziale:</translation>
    </message>
    <message>
        <source>End Angle:</source>
        <translation>Angolo finale:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>ArrayDlg</name>
    <message>
        <source>Array</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polare</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonne:</translation>
    </message>
    <message>
        <source>Column &amp;Distance:</source>
        <translation>&amp;Distanza colonne:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Righe:</translation>
    </message>
    <message>
        <source>Ro&amp;w Distance:</source>
        <translation>Distan&amp;za righe:</translation>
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
        <translation>An&amp;golo tra gli oggetti:</translation>
    </message>
    <message>
        <source>&amp;Number of Objects:</source>
        <translation>&amp;Numero di oggetti:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>BeamPropDlg</name>
    <message>
        <source>Frame Element</source>
        <translation>Elemento trave</translation>
    </message>
    <message>
        <source>&amp;Start Node Coordinates:</source>
        <translation>Coordinate del nodo &amp;iniziale:</translation>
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
        <translation>Coordinate del nodo &amp;finale:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Ass&amp;oluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polare</translation>
    </message>
    <message>
        <source>Hinge Definition</source>
        <translation>Definizione delle cerniere</translation>
    </message>
    <message>
        <source>Start Node:</source>
        <translation>Nodo iniziale:</translation>
    </message>
    <message>
        <source>End Node:</source>
        <translation>Nodo finale:</translation>
    </message>
    <message>
        <source>&amp;Bending Moments:</source>
        <translation>Momenti &amp;flettenti:</translation>
    </message>
    <message>
        <source>A&amp;xial Forces:</source>
        <translation>Sforzi &amp;normali:</translation>
    </message>
    <message>
        <source>&amp;Shear Forces:</source>
        <translation>&amp;Tagli:</translation>
    </message>
    <message>
        <source>Com&amp;p.-Only</source>
        <translation>Solo &amp;compressione</translation>
    </message>
    <message>
        <source>&amp;Tension-Only</source>
        <translation>Solo &amp;trazione</translation>
    </message>
    <message>
        <source>&amp;Truss Element</source>
        <translation>Asta &amp;reticolare</translation>
    </message>
    <message>
        <source>&amp;Results at</source>
        <translation>&amp;Risultati in</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>Additional Results at:</source>
        <translation>Risultati aggiuntivi in:</translation>
    </message>
    <message>
        <source>Elastic Foundation</source>
        <translation>Suolo elastico</translation>
    </message>
    <message>
        <source>Coefficient of Subgrade [kN/m3]:</source>
        <translation>Coefficiente di sottofondo [kN/m3]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>BreakDlg</name>
    <message>
        <source>Break</source>
        <translation>Spezza</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Dal punto:</translation>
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
        <translation>&amp;Al punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>ChamferDlg</name>
    <message>
        <source>Chamfer</source>
        <translation>Cima</translation>
    </message>
    <message>
        <source>&amp;First Chamfer Distance:</source>
        <translation>&amp;Prima distanza di cimatura:</translation>
    </message>
    <message>
        <source>&amp;Second Chamfer Distance:</source>
        <translation>&amp;Seconda distanza di cimatura:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>CircleDlg</name>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>&amp;Diameter [cm]:</source>
        <translation>&amp;Diametro [cm]:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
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
        <translation>&amp;Raggio:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diametro:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva con nome</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Imposta stampante</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostra le pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima operazione
Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Taglia la selezione e la mette negli Appunti
Taglia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserisce il contenuto degli Appunti
Incolla</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nasconde la barra degli strumenti
Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nasconde la barra di stato
Barra di stato</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Informazioni su Velmora...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>Inserisci...</translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation>Inserisce il disegno di un altro documento
Inserisci</translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation>Importa DXF...</translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation>Importa un file DXF
Importa DXF</translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation>Esporta DXF...</translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation>Esporta il disegno come file DXF
Esporta DXF</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Salva come XML</translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation>Esporta il modello strutturale come file XML
Salva come XML</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation>Stampa il documento attivo senza la finestra di stampa
Stampa rapida</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Anteprima di stampa...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>&amp;Imposta stampante...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Imposta pagina...</translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation>Imposta il layout della pagina, la scala e il cartiglio
Imposta pagina</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>&amp;Informazioni sul progetto...</translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation>Inserisce i testi del cartiglio e della relazione
Informazioni sul progetto</translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation>&amp;Copia (Appunti)</translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation>Copia l&apos;immagine del disegno negli Appunti
Copia</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation>Modifica le proprietà dell&apos;oggetto selezionato
Modifica</translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation>Modifica &amp;proprietà...</translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation>Modifica il layer e le proprietà di linea degli oggetti selezionati
Modifica proprietà</translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation>Seleziona e modifica...</translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation>Seleziona un oggetto del disegno e lo modifica
Seleziona e modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation>Elimina gli oggetti selezionati
Elimina</translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation>&amp;Esplodi</translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation>Scompone gli oggetti selezionati in linee
Esplodi</translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation>Seleziona uno per uno</translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation>Seleziona gli oggetti uno per uno
Seleziona uno per uno</translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation>Seleziona con finestra</translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation>Seleziona gli oggetti interni a una finestra o da essa intersecati
Seleziona con finestra</translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation>Modalità di selezione con finestra</translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation>Cambia la modalità di selezione con finestra: interni o intersecati
Modalità di selezione con finestra</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Trascina</translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation>Trascina con il mouse gli oggetti selezionati
Trascina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation>Seleziona tutti gli oggetti del disegno
Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation>&amp;Deseleziona tutto</translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation>Deseleziona tutti gli oggetti
Deseleziona tutto</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Inverti selezione</translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation>Seleziona gli oggetti non selezionati e deseleziona gli altri
Inverti selezione</translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation>Seleziona tutti gli &amp;elementi trave</translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation>Seleziona tutti gli elementi trave
Seleziona elementi trave</translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation>&amp;Sposta...</translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation>Sposta gli oggetti selezionati
Sposta</translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation>&amp;Copia...</translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation>Copia gli oggetti selezionati
Copia oggetti</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Ruota...</translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation>Ruota gli oggetti selezionati
Ruota</translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation>S&amp;cala...</translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation>Scala gli oggetti selezionati
Scala</translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation>Spe&amp;cchia...</translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation>Specchia gli oggetti selezionati
Specchia</translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation>Offset...</translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation>Disegna una copia parallela dell&apos;oggetto selezionato
Offset</translation>
    </message>
    <message>
        <source>Array...</source>
        <translation>Serie...</translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation>Copia gli oggetti selezionati in righe e colonne o attorno a un centro
Serie</translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation>&amp;Spezza...</translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation>Spezza l&apos;oggetto selezionato tra due punti
Spezza</translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation>&amp;Estendi</translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation>Estende il primo oggetto scelto fino al secondo
Estendi</translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation>&amp;Rifila</translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation>Rifila il secondo oggetto scelto sul primo
Rifila</translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation>Cima...</translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation>Unisce due linee con una cima
Cima</translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation>&amp;Raccorda...</translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation>Unisce due linee con un arco
Raccorda</translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation>&amp;Misura distanza...</translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation>Misura la distanza e l&apos;angolo tra due punti
Misura</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>A &amp;sinistra</translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation>Allinea a sinistra i testi selezionati
Allinea a sinistra</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>In &amp;basso</translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation>Allinea in basso i testi selezionati
Allinea in basso</translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation>Testo &amp;centrato </translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation>Riporta il testo delle quote selezionate sulla linea di quota
Testo centrato</translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation>Testo &amp;automatico</translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation>Mostra il valore misurato delle quote selezionate
Testo automatico</translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation>&amp;Linea...</translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation>Disegna linee
Linea</translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation>Polilinea...</translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation>Disegna una polilinea
Polilinea</translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation>&amp;Punto...</translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation>Disegna punti
Punto</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Testo...</translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation>Scrive un testo
Testo</translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation>&amp;Cerchio...</translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation>Disegna cerchi
Cerchio</translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation>&amp;Arco...</translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation>Disegna archi
Arco</translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation>&amp;Quota lineare...</translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation>Quota una distanza
Quota lineare</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rettangolo...</translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation>Disegna rettangoli
Rettangolo</translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation>&amp;Grafico...</translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation>Crea un grafico
Grafico</translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation>Quotatura automatica</translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation>Quota automaticamente il telaio
Quotatura automatica</translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation>Mostra o nasconde la barra File
Barra File</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Disegna</translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation>Mostra o nasconde la barra Disegna
Barra Disegna</translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation>&amp;Aiuti al disegno</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation>Mostra o nasconde la barra degli aiuti al disegno
Barra aiuti al disegno</translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation>Mostra o nasconde la barra Modifica
Barra Modifica</translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation>Modifica estesa</translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation>Mostra o nasconde la barra Modifica estesa
Barra Modifica estesa</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation>Mostra o nasconde la barra Zoom e la barra della scala
Barra Zoom</translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation>Proprietà &amp;correnti</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation>Mostra o nasconde la barra delle proprietà correnti
Barra Proprietà</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modello</translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation>Mostra o nasconde la barra del modello strutturale
Barra Modello</translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation>Barra dei risultati</translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation>Mostra o nasconde la barra dei risultati
Barra dei risultati</translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation>Analisi strutturale</translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation>Mostra le barre per l&apos;analisi strutturale
Analisi strutturale</translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation>Disegni ISO</translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation>Mostra le barre per il disegno
Disegni ISO</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutto</translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation>Mostra tutto il disegno
Zoom Tutto</translation>
    </message>
    <message>
        <source>Extents</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation>Mostra i limiti del disegno
Zoom Limiti</translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation>Ingrandisce il disegno
Ingrandisci</translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation>Riduce il disegno
Riduci</translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation>in &amp;scala</translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation>Mostra il disegno in scala
Zoom in scala</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation>Zoom su una finestra
Zoom Finestra</translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation>&amp;Dinamico</translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation>Zoom con una finestra mobile
Zoom Dinamico</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation>Torna allo zoom precedente all&apos;ultimo
Zoom Precedente</translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation>&amp;Ridisegna</translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation>Ridisegna il disegno
Ridisegna</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation>Mostra un modello renderizzato
Rendering</translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation>Vista del modello
Vista del modello</translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation>&amp;VRML</translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation>Mostra il telaio nel visualizzatore VRML
VRML</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Sviluppo</translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation>Mostra o nasconde lo sviluppo di una catena di elementi
Sviluppo</translation>
    </message>
    <message>
        <source>Development...</source>
        <translation>Sviluppo...</translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation>Sceglie gli elementi e i risultati dello sviluppo
Impostazioni dello sviluppo</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation>Griglia: attiva/disattiva
Griglia</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation>Disegna la griglia con raggi
Raggi</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aggancio</translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation>Aggancio: attivo/disattivo
Aggancio</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Aggancio ai grip</translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation>Aggancio ai grip: attivo/disattivo
Aggancio ai grip</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation>Aggancia il punto finale
Fine</translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation>&amp;Punto medio</translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation>Aggancia il punto medio
Punto medio</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centro</translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation>Aggancia il centro
Centro</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Nodo</translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation>Aggancia il nodo
Aggancio al nodo</translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation>&amp;Quadrante</translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation>Aggancia il quadrante
Quadrante+</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Intersezione</translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation>Aggancia l&apos;intersezione
Intersezione</translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation>Punto di &amp;inserimento</translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation>Aggancia il punto di inserimento
Punto di inserimento</translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Perpendicolare</translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation>Aggancia la perpendicolare
Perpendicolare</translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation>&amp;Tangente</translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation>Aggancia la tangente
Tangente</translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation>&amp;Vicino</translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation>Aggancia il punto più vicino
Vicino</translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation>Sistema di coordinate &amp;utente...</translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation>Imposta il sistema di coordinate utente
UCS</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation>Imposta l&apos;origine del disegno
Origine</translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation>&amp;Layer...</translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation>Gestisce i layer
Layer</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation>Sceglie il colore corrente
Colore</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Colore &amp;DALAYER</translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation>Disegna con il colore del layer
Colore DALAYER</translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation>Tipo di linea...</translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation>Sceglie il tipo di linea corrente
Tipo di linea</translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation>Spessore di linea...</translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation>Sceglie lo spessore di linea corrente
Spessore di linea</translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation>&amp;Stile di testo...</translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation>Gestisce gli stili di testo
Stile di testo</translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation>Stile di quota...</translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation>Gestisce gli stili di quota
Stile di quota</translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation>&amp;Dimensioni...</translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation>Imposta la dimensione dei punti e il fattore del tipo di linea
Dimensioni</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation>Colore di sfondo
Scegli il colore di sfondo</translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation>&amp;Elementi trave...</translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation>Inserisce e modifica gli elementi trave
Elementi trave</translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation>&amp;Vincoli...</translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation>Inserisce e modifica i vincoli
Vincoli</translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation>Casi di carico...</translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation>Gestisce i casi di carico
Casi di carico</translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation>Carichi &amp;nodali...</translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation>Inserisce i carichi nodali e i cedimenti
Carichi nodali</translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation>Carichi &amp;concentrati...</translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation>Inserisce i carichi concentrati sugli elementi
Carichi concentrati</translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation>Carichi &amp;distribuiti...</translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation>Inserisce i carichi distribuiti sugli elementi
Carichi distribuiti</translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation>Carichi &amp;termici...</translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation>Inserisce i carichi termici sugli elementi
Carichi termici</translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation>&amp;Imperfezioni...</translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation>Inserisce le imperfezioni degli elementi
Imperfezioni</translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation>Combinazioni di carico...</translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation>Gestisce le combinazioni di carico
Combinazioni di carico</translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation>Risposta strutturale...</translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation>Calcola e mostra la risposta strutturale
Risposta strutturale</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation>Analizza il telaio e costruisce i diagrammi dei risultati
Calcola</translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation>Scarta i risultati
Scarta risultati</translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation>Elimina risultati</translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation>Elimina i risultati e i loro diagrammi
Elimina risultati</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Relazione</translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation>Scrive la relazione di calcolo e la mostra
Relazione</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>R&amp;elazione...</translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation>Sceglie il contenuto e il formato della relazione
Impostazioni della relazione</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protocollo</translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation>Mostra il protocollo / i risultati in formato testo
Protocollo</translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation>Crea layer</translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation>Crea i layer per Velmora
Layer di Velmora</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Vista...</translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation>Imposta le opzioni di visualizzazione della vista
Impostazioni della vista</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Disegno...</translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation>Imposta la rappresentazione del disegno strutturale
Impostazioni del disegno</translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation>Impostazioni di griglia, aggancio e grip
Impostazioni</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>File...</translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation>Imposta i file di dati e i programmi di visualizzazione
Impostazioni dei file</translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation>&amp;Analisi...</translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation>Imposta le opzioni dell&apos;analisi
Impostazioni dell&apos;analisi</translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation>&amp;Progetto...</translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation>Imposta la norma di progetto e i suoi coefficienti
Impostazioni di progetto</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation>Riavvia il programma in tedesco
Tedesco</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation>Riavvia il programma in inglese
Inglese</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation>Riavvia il programma in serbo
Serbo</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation>Riavvia il programma in cinese
Cinese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation>Riavvia il programma in italiano
Italiano</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation>Mostra la guida del programma
Sommario della guida</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa al riquadro successivo della finestra
Riquadro successivo</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Importa / esporta</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Selezione</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;sto</translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation>&amp;Quota</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barre degli strumenti</translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation>&amp;Aggancio agli oggetti</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Proprietà</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>S&amp;truttura</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignDlg</name>
    <message>
        <source>Capacity of Rectangular Concrete Section</source>
        <translation>Resistenza della sezione rettangolare in calcestruzzo</translation>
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
        <translation>Calcestruzzo:</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignTDlg</name>
    <message>
        <source>Capacity of Concrete T-Section</source>
        <translation>Resistenza della sezione a T in calcestruzzo</translation>
    </message>
    <message>
        <source>&amp;Depth:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>Flange &amp;Width:</source>
        <translation>Larghezza della &amp;soletta:</translation>
    </message>
    <message>
        <source>Web Width:</source>
        <translation>Larghezza dell&apos;anima:</translation>
    </message>
    <message>
        <source>Flange Depth:</source>
        <translation>Spessore della soletta:</translation>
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
        <translation>Calcestruzzo:</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionDlg</name>
    <message>
        <source>Concrete Section</source>
        <translation>Sezione in calcestruzzo</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rettangolo...</translation>
    </message>
    <message>
        <source>&amp;T-Beam...</source>
        <translation>Trave a &amp;T...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionRectDlg</name>
    <message>
        <source>Concrete Section    Rectangle</source>
        <translation>Sezione in calcestruzzo    Rettangolo</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Altezza h:</translation>
    </message>
    <message>
        <source>&amp;Width b:</source>
        <translation>&amp;Larghezza b:</translation>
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
        <translation>&amp;Progetto come trave</translation>
    </message>
    <message>
        <source>Column Design As1=As2</source>
        <translation>Progetto come pilastro As1=As2</translation>
    </message>
    <message>
        <source>&amp;Model Column</source>
        <translation>Colonna &amp;modello</translation>
    </message>
    <message>
        <source>&amp;Sway (unbraced)</source>
        <translation>A nodi &amp;spostabili (non controventato)</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>Resistenza...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionTBeam</name>
    <message>
        <source>Concrete Section   T-Beam</source>
        <translation>Sezione in calcestruzzo   Trave a T</translation>
    </message>
    <message>
        <source>Flange &amp;Width b_eff:</source>
        <translation>Larghezza della &amp;soletta b_eff:</translation>
    </message>
    <message>
        <source>Web Width b_w:</source>
        <translation>Larghezza dell&apos;anima b_w:</translation>
    </message>
    <message>
        <source>Flange Height h_f:</source>
        <translation>Spessore della soletta h_f:</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Altezza h:</translation>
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
        <translation>Resistenza...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CopyDlg</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move Copies:</source>
        <translation>Sposta le copie:</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Dal punto:</translation>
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
        <translation>&amp;Al punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Immettere un numero.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Immettere un numero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter a whole number.</source>
        <translation>Immettere un numero intero.</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>Immettere un numero intero compreso tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Immettere al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>DesignSettings</name>
    <message>
        <source>Design Settings</source>
        <translation>Impostazioni di progetto</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Inviluppi</translation>
    </message>
    <message>
        <source>Using Defined Load Combinations</source>
        <translation>Dalle combinazioni di carico definite</translation>
    </message>
    <message>
        <source>Using Load Cases (Continuous Beam Mode)</source>
        <translation>Dai casi di carico (trave continua)</translation>
    </message>
    <message>
        <source>Check for Static Equilibrium</source>
        <translation>Verifica dell&apos;equilibrio statico</translation>
    </message>
    <message>
        <source>Partial Safety Factors</source>
        <translation>Coefficienti parziali</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,sup:</source>
        <translation>azione permanente
 γ &amp;G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,inf:</source>
        <translation>azione permanente
 γ &amp;G,inf:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,sup:</source>
        <translation>azione permanente
 γ G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,inf:</source>
        <translation>azione permanente
 γ G,inf:</translation>
    </message>
    <message>
        <source>imposed action
 γ &amp;Q:</source>
        <translation>azione variabile
 γ &amp;Q:</translation>
    </message>
    <message>
        <source> ψ 0:</source>
        <translation> ψ 0:</translation>
    </message>
    <message>
        <source>wind action
 γ &amp;W:</source>
        <translation>vento
 γ &amp;W:</translation>
    </message>
    <message>
        <source>snow action
 γ &amp;S:</source>
        <translation>neve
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
        <translation>cedimento
 γ St:</translation>
    </message>
    <message>
        <source>accidental action
 γ &amp;A:</source>
        <translation>azione eccezionale
 γ &amp;A:</translation>
    </message>
    <message>
        <source>other action
 γ O:</source>
        <translation>altra azione
 γ O:</translation>
    </message>
    <message>
        <source>quasi-permanent coefficient psi&amp;2:</source>
        <translation>coefficiente quasi permanente psi&amp;2:</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Legno</translation>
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
        <translation>media durata (variabile):</translation>
    </message>
    <message>
        <source>short-term (wind, snow):</source>
        <translation>breve durata (vento, neve):</translation>
    </message>
    <message>
        <source>γ &amp;Mt:</source>
        <translation>γ &amp;Mt:</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acciaio</translation>
    </message>
    <message>
        <source>Elastic-Elastic</source>
        <translation>Elastico-elastico</translation>
    </message>
    <message>
        <source>Elastic-Plastic</source>
        <translation>Elastico-plastico</translation>
    </message>
    <message>
        <source>γ Ms:</source>
        <translation>γ Ms:</translation>
    </message>
    <message>
        <source>Design Code</source>
        <translation>Normativa di progetto</translation>
    </message>
    <message>
        <source>Eurocode</source>
        <translation>Eurocodice</translation>
    </message>
    <message>
        <source>DIN</source>
        <translation>DIN</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Calcestruzzo armato</translation>
    </message>
    <message>
        <source>support and partial fixity reinforcement</source>
        <translation>armatura al vincolo e di semi-incastro</translation>
    </message>
    <message>
        <source>minimum reinforcement percentage</source>
        <translation>percentuale minima di armatura</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Salva come predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DevelopmentDlg</name>
    <message>
        <source>Development</source>
        <translation>Sviluppo</translation>
    </message>
    <message>
        <source>All &amp;Frame Elements:</source>
        <translation>Tutti gli &amp;elementi trave:</translation>
    </message>
    <message>
        <source>&amp;Development&apos;s Frame Elements:</source>
        <translation>Elementi trave dello &amp;sviluppo:</translation>
    </message>
    <message>
        <source>&amp;Add --&gt;</source>
        <translation>&amp;Aggiungi --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- &amp;Remove</source>
        <translation>&lt;-- &amp;Rimuovi</translation>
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
        <translation>Tensione normale + flessionale o As (&amp;S)</translation>
    </message>
    <message>
        <source>Shear Stress or asw</source>
        <translation>Tensione tangenziale o asw</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Caso di carico o combinazione:</translation>
    </message>
    <message>
        <source>Diagram Scale</source>
        <translation>Scala dei diagrammi</translation>
    </message>
    <message>
        <source>[mm/100 units]:</source>
        <translation>[mm/100 unità]:</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Vertical Distance Between Diagrams [m]:</source>
        <translation>Distanza verticale tra i diagrammi [m]:</translation>
    </message>
    <message>
        <source>Horizontal Distance Between Diagrams [m]:</source>
        <translation>Distanza orizzontale tra i diagrammi [m]:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DimStyleDlg</name>
    <message>
        <source>Dimension Style</source>
        <translation>Stile di quota</translation>
    </message>
    <message>
        <source>Current Dimension Style:</source>
        <translation>Stile di quota corrente:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DispOptionDlg</name>
    <message>
        <source>View Settings</source>
        <translation>Impostazioni della vista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Display GCS Icon</source>
        <translation>Mostra l&apos;icona WCS</translation>
    </message>
    <message>
        <source>GCS Color...</source>
        <translation>Colore WCS...</translation>
    </message>
    <message>
        <source>Display UCS Icon</source>
        <translation>Mostra l&apos;icona UCS</translation>
    </message>
    <message>
        <source>UCS Color...</source>
        <translation>Colore UCS...</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Passo (x / z):</translation>
    </message>
    <message>
        <source>Cross Size:</source>
        <translation>Dimensione croce:</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Aggancio</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Aggancio ai grip</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>G&amp;rip</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Distanza massima:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Scala di stampa</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Zoom Adjustment:</source>
        <translation>Regolazione zoom:</translation>
    </message>
    <message>
        <source>Circle Vertices:</source>
        <translation>Vertici del cerchio:</translation>
    </message>
    <message>
        <source>View Color...</source>
        <translation>Colore della vista...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DistributedLoadPage</name>
    <message>
        <source>Distributed Load</source>
        <translation>Carico distribuito</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento trave:</translation>
    </message>
    <message>
        <source>&amp;Full Element Length</source>
        <translation>Intera &amp;lunghezza</translation>
    </message>
    <message>
        <source>&amp;Distance from Start Node [m]:</source>
        <translation>&amp;Distanza dal nodo iniziale [m]:</translation>
    </message>
    <message>
        <source>&amp;Length [m]:</source>
        <translation>&amp;Lunghezza [m]:</translation>
    </message>
    <message>
        <source>Left Load
[kN/m]:</source>
        <translation>Carico sinistro
[kN/m]:</translation>
    </message>
    <message>
        <source>Right Load
[kN/m]:</source>
        <translation>Carico destro
[kN/m]:</translation>
    </message>
    <message>
        <source>&amp;z - direction</source>
        <translation>Direzione &amp;z</translation>
    </message>
    <message>
        <source>&amp;x - direction</source>
        <translation>Direzione &amp;x</translation>
    </message>
    <message>
        <source>Element Global</source>
        <translation>Globale sull&apos;elemento</translation>
    </message>
    <message>
        <source>&amp;System Global</source>
        <translation>Globale sulla &amp;proiezione</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>DrawForceSettingPage</name>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Annotate &amp;Force</source>
        <translation>Quota la &amp;forza</translation>
    </message>
    <message>
        <source>Force &amp;Size [mm]:</source>
        <translation>Dimensione &amp;forza [mm]:</translation>
    </message>
    <message>
        <source>F. Distance[mm]:</source>
        <translation>Distanza forza[mm]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>DrawSettingPage</name>
    <message>
        <source>Extents</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>&amp;Lower left corner [m]:</source>
        <translation>Angolo in basso a &amp;sinistra [m]:</translation>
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
        <translation>Angolo in alto a &amp;destra [m]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>DxfInDlg</name>
    <message>
        <source>DxfIn</source>
        <translation>Importa DXF</translation>
    </message>
    <message>
        <source>&amp;Scale 1:</source>
        <translation>&amp;Scala 1:</translation>
    </message>
    <message>
        <source>&amp;Text Scale 1:</source>
        <translation>Scala del &amp;testo 1:</translation>
    </message>
    <message>
        <source>Color = &amp;Line Thickness</source>
        <translation>Colore = spessore di &amp;linea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EPointDlg</name>
    <message>
        <source>Edit Node</source>
        <translation>Modifica nodo</translation>
    </message>
    <message>
        <source>&amp;Node Coordinates:</source>
        <translation>Coordinate del &amp;nodo:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>modifiche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditPolyLinePage</name>
    <message>
        <source>Polyline</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Vertici:</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Inserisci...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Chiusa</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Piena</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>&amp;Tratteggiata</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Nascondi la polilinea</translation>
    </message>
</context>
<context>
    <name>EditScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Scale: 1 / </source>
        <translation>Scala: 1 / </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ExtendDlg</name>
    <message>
        <source>Extend / Trim</source>
        <translation>Estendi / rifila</translation>
    </message>
    <message>
        <source>&amp;Point near boundary edge:</source>
        <translation>&amp;Punto vicino al bordo limite:</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>FilletDlg</name>
    <message>
        <source>Fillet</source>
        <translation>Raccordo</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Raggio:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>GraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>Punto &amp;iniziale:</translation>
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
        <translation>Punto &amp;finale:</translation>
    </message>
    <message>
        <source>Graph Data</source>
        <translation>Dati del grafico</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Inserisci...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>De&amp;lete...</source>
        <translation>E&amp;limina...</translation>
    </message>
    <message>
        <source>All Graphs</source>
        <translation>Tutti i grafici</translation>
    </message>
    <message>
        <source>Draw A&amp;xis</source>
        <translation>Disegna l&apos;a&amp;sse</translation>
    </message>
    <message>
        <source>Annotate graphs at specific points</source>
        <translation>Quota i grafici in punti specifici</translation>
    </message>
    <message>
        <source>Annotate graphs at all points</source>
        <translation>Quota i grafici in tutti i punti</translation>
    </message>
    <message>
        <source>Do NOT annotate graphs</source>
        <translation>NON quotare i grafici</translation>
    </message>
    <message>
        <source>Draw &amp;Hatching Lines</source>
        <translation>Disegna le linee di &amp;tratteggio</translation>
    </message>
    <message>
        <source>This Graph</source>
        <translation>Questo grafico</translation>
    </message>
    <message>
        <source>Draw Positive Data &amp;Upwards</source>
        <translation>Disegna i valori positivi verso l&apos;&amp;alto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GridDlg</name>
    <message>
        <source>Grid and Snap Settings</source>
        <translation>Impostazioni di griglia e aggancio</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Passo (x / z):</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Aggancio</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>G&amp;rip</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Distanza massima:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImperfectionPage</name>
    <message>
        <source>Imperfection</source>
        <translation>Imperfezione</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento trave:</translation>
    </message>
    <message>
        <source>0 means NO inclination / eccentricity</source>
        <translation>0 significa NESSUNA inclinazione / eccentricità</translation>
    </message>
    <message>
        <source>&amp;Inclination:   1  /</source>
        <translation>&amp;Inclinazione:   1  /</translation>
    </message>
    <message>
        <source>Eccentricity:   L /</source>
        <translation>Eccentricità:   L /</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>LayerDlg</name>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Current Layer:</source>
        <translation>Layer corrente:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LineDlg</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>&amp;Start Point</source>
        <translation>Punto &amp;iniziale</translation>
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
        <translation>Punto &amp;finale</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Lunghezza:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>A&amp;ngolo:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Ass&amp;oluto</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativo</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polare</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Chiusa</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Piena</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>&amp;Tratteggiata</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Nascondi la polilinea</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>LineProp</name>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>Punto &amp;iniziale:</translation>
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
        <translation>Punto &amp;finale:</translation>
    </message>
</context>
<context>
    <name>LineTypeDlg</name>
    <message>
        <source>Line Type</source>
        <translation>Tipo di linea</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LinearDimensionPg</name>
    <message>
        <source>Linear Dimension</source>
        <translation>Quota lineare</translation>
    </message>
    <message>
        <source>&amp;First Extension Line Origin:</source>
        <translation>Origine della &amp;prima linea di estensione:</translation>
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
        <translation>Origine della &amp;seconda linea di estensione:</translation>
    </message>
    <message>
        <source>&amp;Dimension Line Location:</source>
        <translation>Posizione della linea di &amp;quota:</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation>Allineata</translation>
    </message>
    <message>
        <source>&amp;Rotated / Angle:</source>
        <translation>&amp;Ruotata / angolo:</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>&amp;Text Location:</source>
        <translation>Posizione del &amp;testo:</translation>
    </message>
    <message>
        <source>Automatic Text</source>
        <translation>Testo automatico</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>LoadCaseDlg</name>
    <message>
        <source>Load Case</source>
        <translation>Caso di carico</translation>
    </message>
    <message>
        <source>Current Load Case:</source>
        <translation>Caso di carico corrente:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;uovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>LoadCaseResultPage</name>
    <message>
        <source>Structural Response</source>
        <translation>Risposta strutturale</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Caso di carico o combinazione:</translation>
    </message>
    <message>
        <source>System + Loads</source>
        <translation>Sistema + carichi</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reazioni</translation>
    </message>
    <message>
        <source>Deformed Shape</source>
        <translation>Deformata</translation>
    </message>
    <message>
        <source>Axial Forces Nx</source>
        <translation>Sforzi normali Nx</translation>
    </message>
    <message>
        <source>Shear Forces Vz</source>
        <translation>Tagli Vz</translation>
    </message>
    <message>
        <source>Bending Moments Myy</source>
        <translation>Momenti flettenti Myy</translation>
    </message>
    <message>
        <source>Element Deflections dz</source>
        <translation>Deformazioni delle aste dz</translation>
    </message>
    <message>
        <source>Element Deflections dx</source>
        <translation>Deformazioni delle aste dx</translation>
    </message>
    <message>
        <source>Normal Stress σ Nx</source>
        <translation>Tensione normale σ Nx</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Bot)</source>
        <translation>Tensione flessionale σ Myy (inf)</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Top)</source>
        <translation>Tensione flessionale σ Myy (sup)</translation>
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
        <translation>Tensione tangenziale τ Vz</translation>
    </message>
    <message>
        <source>Stress Ratio Sd/Rd [%]</source>
        <translation>Rapporto di tensione Sd/Rd [%]</translation>
    </message>
    <message>
        <source>Required Reinforcement:</source>
        <translation>Armatura necessaria:</translation>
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
        <translation>Combinazione di carico</translation>
    </message>
    <message>
        <source>&amp;Load Case</source>
        <translation>&amp;Caso di carico</translation>
    </message>
    <message>
        <source> &amp;x</source>
        <translation> &amp;x</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>LoadCombGenerator</name>
    <message>
        <source>Load Combinations - Generator Settings</source>
        <translation>Combinazioni di carico - Impostazioni del generatore</translation>
    </message>
    <message>
        <source>&amp;Simplified, for building structures</source>
        <translation>&amp;Semplificato, per strutture di edifici</translation>
    </message>
    <message>
        <source>Consider the &amp;most unvarourable variable load case</source>
        <translation>Considera il caso di carico variabile &amp;più sfavorevole</translation>
    </message>
    <message>
        <source>Consider a&amp;ll unvarourable variable load cases</source>
        <translation>Considera &amp;tutti i casi di carico variabili sfavorevoli</translation>
    </message>
    <message>
        <source>Consider &amp;favourable effect of permanent load cases</source>
        <translation>Considera l&apos;effetto &amp;favorevole dei casi di carico permanenti</translation>
    </message>
    <message>
        <source>Consider &amp;accidental load cases</source>
        <translation>Considera i casi di carico &amp;eccezionali</translation>
    </message>
    <message>
        <source>Maximum &amp;number of load combinations to generate:</source>
        <translation>&amp;Numero massimo di combinazioni di carico da generare:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>LoadCombinationDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>Combinazione di carico</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Delete A&amp;ll</source>
        <translation>Elimina &amp;tutte</translation>
    </message>
    <message>
        <source>EC Default...</source>
        <translation>Predefinite EC...</translation>
    </message>
    <message>
        <source>Load Case  x  &amp;Factor   Type</source>
        <translation>Caso di carico  x  &amp;Fattore   Tipo</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MaterialDlg</name>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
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
        <translation>Densità ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Coefficiente di Poisson ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Standard...</source>
        <translation>Materiali &amp;standard...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>MaterialEditDlg</name>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>other</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>Structural Steel</source>
        <translation>Acciaio da carpenteria</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Calcestruzzo armato</translation>
    </message>
    <message>
        <source>Structural Timber</source>
        <translation>Legno strutturale</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>Coefficient of Expansion &amp;α T [1/K]:</source>
        <translation>Coefficiente di dilatazione &amp;α T [1/K]:</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Densità ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s Ratio ν:</source>
        <translation>Coefficiente di &amp;Poisson ν:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MeasureDlg</name>
    <message>
        <source>Measure Distance [m]</source>
        <translation>Misura distanza [m]</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Dal punto:</translation>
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
        <translation>&amp;Al punto:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distanza:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Could not access %s!</source>
        <translation>Impossibile accedere a %s!</translation>
    </message>
    <message>
        <source>Error %d, cannot start program</source>
        <translation>Errore %d, impossibile avviare il programma</translation>
    </message>
    <message>
        <source>Label is used, already.</source>
        <translation>La designazione è già in uso.</translation>
    </message>
</context>
<context>
    <name>MirrorDlg</name>
    <message>
        <source>Mirror</source>
        <translation>Specchio</translation>
    </message>
    <message>
        <source>Define mirrorline by two points:</source>
        <translation>Definire l&apos;asse di simmetria con due punti:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Punto iniziale:</translation>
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
        <translation>Punto finale:</translation>
    </message>
    <message>
        <source>Delete old objects</source>
        <translation>Elimina gli oggetti originali</translation>
    </message>
    <message>
        <source>Point reflection</source>
        <translation>Simmetria centrale</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Dal punto:</translation>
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
        <translation>&amp;Al punto:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>NodeLoadDlg</name>
    <message>
        <source>Node Load</source>
        <translation>Carico nodale</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Nodo:</translation>
    </message>
    <message>
        <source>Forces and Moments</source>
        <translation>Forze e momenti</translation>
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
        <translation>Spostamenti impressi</translation>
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
        <translation>Cedimento del vincolo</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>ObjectSelectionDlg</name>
    <message>
        <source>Select Object</source>
        <translation>Seleziona oggetto</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>OffsetDlg</name>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Distanza:</translation>
    </message>
    <message>
        <source>&amp;Side to Offset:</source>
        <translation>&amp;Lato dell&apos;offset:</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>User Coordinate System (UCS)</source>
        <translation>Sistema di coordinate utente (UCS)</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>&amp;Angolo di rotazione:</translation>
    </message>
    <message>
        <source>&amp;Distance from Global Coordinate System (x/z):</source>
        <translation>&amp;Distanza dal sistema di coordinate globale (x/z):</translation>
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
        <translation>&amp;Ripristina WCS</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>PointLoadPage</name>
    <message>
        <source>Concentrated Load</source>
        <translation>Carico concentrato</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento trave:</translation>
    </message>
    <message>
        <source>&amp;Distance [m]:</source>
        <translation>&amp;Distanza [m]:</translation>
    </message>
    <message>
        <source>Forces and Moments:</source>
        <translation>Forze e momenti:</translation>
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
        <translation>Globale</translation>
    </message>
    <message>
        <source>Translations
and Rotations
(Influence Lines;Pre-
stressing):</source>
        <translation>Traslazioni
e rotazioni
(linee di influenza;
precompressione):</translation>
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
        <translation>&amp;Applica</translation>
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
        <translation>&amp;In:</translation>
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
        <translation>Disegna un &amp;punto</translation>
    </message>
    <message>
        <source>Draw &amp;Nothing</source>
        <translation>&amp;Non disegnare nulla</translation>
    </message>
    <message>
        <source>Draw &amp;Cross</source>
        <translation>Disegna una &amp;croce</translation>
    </message>
    <message>
        <source>Draw &amp;X</source>
        <translation>Disegna una &amp;X</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>PrInfo</name>
    <message>
        <source>Project Information</source>
        <translation>Informazioni sul progetto</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Società:</translation>
    </message>
    <message>
        <source>&amp;Engineer (short):</source>
        <translation>&amp;Progettista (sigla):</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>P&amp;rogetto:</translation>
    </message>
    <message>
        <source>&amp;Structural Element:</source>
        <translation>&amp;Elemento strutturale:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descrizione:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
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
        <translation>Imposta &amp;pagina...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Imposta stampante...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDlg</name>
    <message>
        <source>Page Setup (mm)</source>
        <translation>Imposta pagina (mm)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Sinistro:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Destro:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>Su&amp;periore:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>In&amp;feriore:</translation>
    </message>
    <message>
        <source>above &amp;Header:</source>
        <translation>sopra l&apos;&amp;intestazione:</translation>
    </message>
    <message>
        <source>below &amp;Footer:</source>
        <translation>sotto il pi&amp;è di pagina:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Scala di stampa</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Drawing Origin:</source>
        <translation>Origine del disegno:</translation>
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
        <translation>Cartiglio</translation>
    </message>
    <message>
        <source>Bi&amp;g</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>P&amp;iccolo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Piè di pagina</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Bianco e nero</translation>
    </message>
    <message>
        <source>PS-compatible</source>
        <translation>Compatibile PS</translation>
    </message>
    <message>
        <source>Start with page number</source>
        <translation>Inizia dalla pagina numero</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>Color BYLAYER</source>
        <translation>Colore DALAYER</translation>
    </message>
    <message>
        <source>Line Type:</source>
        <translation>Tipo di linea:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Spessore di linea:</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0,18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0,35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0,50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0,70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>DALAYER</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Layer:</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>ProtocolSettings</name>
    <message>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Adds ticked components to report</source>
        <translation>Aggiunge alla relazione i componenti selezionati</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Structural &amp;Model</source>
        <translation>&amp;Modello strutturale</translation>
    </message>
    <message>
        <source>Static &amp;Loads</source>
        <translation>&amp;Carichi</translation>
    </message>
    <message>
        <source>Matrix &amp;Displacement Method</source>
        <translation>Metodo degli &amp;spostamenti (matrici)</translation>
    </message>
    <message>
        <source>Beam Matrices</source>
        <translation>Matrici delle aste</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Distinta dei materiali</translation>
    </message>
    <message>
        <source>S. Response - Load &amp;Cases</source>
        <translation>Risposta - &amp;casi di carico</translation>
    </message>
    <message>
        <source>Support Reactions</source>
        <translation>Reazioni vincolari</translation>
    </message>
    <message>
        <source>Internal Forces and Moments</source>
        <translation>Sollecitazioni</translation>
    </message>
    <message>
        <source>Element Displacements</source>
        <translation>Spostamenti delle aste</translation>
    </message>
    <message>
        <source>Node Displacements</source>
        <translation>Spostamenti nodali</translation>
    </message>
    <message>
        <source>S. Response - Load Com&amp;binations</source>
        <translation>Risposta - com&amp;binazioni di carico</translation>
    </message>
    <message>
        <source>Structural Response - &amp;Envelopes</source>
        <translation>Risposta - &amp;inviluppi</translation>
    </message>
    <message>
        <source>Stress Envelopes</source>
        <translation>Inviluppi delle tensioni</translation>
    </message>
    <message>
        <source>Required Reinforcement</source>
        <translation>Armatura necessaria</translation>
    </message>
    <message>
        <source>Results at all element points</source>
        <translation>Risultati in tutti i punti dell&apos;asta</translation>
    </message>
    <message>
        <source>Results at specific element points</source>
        <translation>Risultati in punti specifici dell&apos;asta</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Studenti</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturazione:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valore:</translation>
    </message>
</context>
<context>
    <name>RectDlg</name>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Altezza h [cm]:</translation>
    </message>
    <message>
        <source>Width b [cm]:</source>
        <translation>Larghezza b [cm]:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RectPage</name>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Enter Corners</source>
        <translation>Inserisci gli angoli</translation>
    </message>
    <message>
        <source>&amp;Lower Left Corner:</source>
        <translation>Angolo in basso a &amp;sinistra:</translation>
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
        <translation>Angolo in alto a &amp;destra:</translation>
    </message>
    <message>
        <source>Enter Length/Height</source>
        <translation>Inserisci lunghezza/altezza</translation>
    </message>
    <message>
        <source>&amp;Center Point:</source>
        <translation>&amp;Centro:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>A&amp;ngolo:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>ResultBar</name>
    <message>
        <source>Result case</source>
        <translation>Caso dei risultati</translation>
    </message>
    <message>
        <source>Result kind</source>
        <translation>Tipo di risultato</translation>
    </message>
    <message>
        <source>Diagram size</source>
        <translation>Dimensione del diagramma</translation>
    </message>
    <message>
        <source>Deflection scale</source>
        <translation>Scala della deformata</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodi</translation>
    </message>
</context>
<context>
    <name>RotationDlg</name>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>&amp;Angolo di rotazione:</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>gradi in senso antiorario</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Scale &amp;Factor:</source>
        <translation>&amp;Fattore di scala:</translation>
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
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>SectionDlg</name>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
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
        <translation>Larghezza dell&apos;anima [cm]:</translation>
    </message>
    <message>
        <source>Flange width [cm]:</source>
        <translation>Larghezza della soletta [cm]:</translation>
    </message>
    <message>
        <source>Flange height [cm]:</source>
        <translation>Spessore della soletta [cm]:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Standard Steel Sections...</source>
        <translation>Profilati in acciaio &amp;standard...</translation>
    </message>
    <message>
        <source>&amp;Timber Section...</source>
        <translation>Sezione in &amp;legno...</translation>
    </message>
    <message>
        <source>&amp;Concrete Section...</source>
        <translation>Sezione in &amp;calcestruzzo...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>SectionEditDlg</name>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Altezza h [cm]:</translation>
    </message>
    <message>
        <source>centre of gravity zs [cm]</source>
        <translation>baricentro zs [cm]</translation>
    </message>
    <message>
        <source>cross-sectional area Ax [cm2]</source>
        <translation>area della sezione Ax [cm2]</translation>
    </message>
    <message>
        <source>shear area Avz [cm2]</source>
        <translation>area a taglio Avz [cm2]</translation>
    </message>
    <message>
        <source>second moment of area Iyy [cm4]</source>
        <translation>momento d&apos;inerzia Iyy [cm4]</translation>
    </message>
    <message>
        <source>Rectangle...</source>
        <translation>Rettangolo...</translation>
    </message>
    <message>
        <source>Circle...</source>
        <translation>Cerchio...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SizeDlg</name>
    <message>
        <source>Sizes [mm]</source>
        <translation>Dimensioni [mm]</translation>
    </message>
    <message>
        <source>&amp;Point Size:</source>
        <translation>Dimensione del &amp;punto:</translation>
    </message>
    <message>
        <source>Line Type
Factor:</source>
        <translation>Fattore tipo
di linea:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StabilityPage</name>
    <message>
        <source>Stability</source>
        <translation>Stabilità</translation>
    </message>
    <message>
        <source>&amp;Buckling Design</source>
        <translation>&amp;Verifica di stabilità</translation>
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
        <translation>Rigidezza torsionale aggiuntiva c υ,k [kNm/m]:</translation>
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
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>StandardMaterialDlg</name>
    <message>
        <source>Standard Materials</source>
        <translation>Materiali standard</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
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
        <translation>Densità ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Coefficiente di Poisson ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StandardSectionDlg</name>
    <message>
        <source>Standard Steel Sections</source>
        <translation>Profilati in acciaio standard</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Designazione:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>Formato a freddo</translation>
    </message>
    <message>
        <source>half</source>
        <translation>metà</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>flessione attorno all&apos;asse zz</translation>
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
        <translation>Costante torsionale  Ixx [cm4]:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SteelSectionDlg</name>
    <message>
        <source>Steel Section</source>
        <translation>Profilato in acciaio</translation>
    </message>
    <message>
        <source> Type:</source>
        <translation> Tipo:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Designazione:</translation>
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
        <translation>Formato a freddo</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>flessione attorno all&apos;asse zz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>StiffnessDlg</name>
    <message>
        <source>Matrices</source>
        <translation>Matrici</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>element stiffness matrix:k (i,loc)</source>
        <translation>matrice di rigidezza dell&apos;elemento:k (i,loc)</translation>
    </message>
    <message>
        <source>element stiffness matrix</source>
        <translation>matrice di rigidezza dell&apos;elemento</translation>
    </message>
    <message>
        <source>in global coordinates: k (i,glob)</source>
        <translation>in coordinate globali: k (i,glob)</translation>
    </message>
    <message>
        <source>Transformation Matrix:  t (i)</source>
        <translation>Matrice di trasformazione:  t (i)</translation>
    </message>
    <message>
        <source>Transposed t (i)</source>
        <translation>Trasposta t (i)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>BLOC SCORR</translation>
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
File di Velmora (*.vmd)
.vmd
Velmora.Document
Velmora.Document</translation>
    </message>
    <message>
        <source>0.0 s</source>
        <translation>0,0 s</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>GRID</source>
        <translation>GRIGLIA</translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation>AGGANCIO</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation>Comando non riuscito.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>No program is set to show %1: choose one in the file settings (Files...).</source>
        <translation>Nessun programma impostato per visualizzare %1: sceglierne uno nelle impostazioni dei file (File...).</translation>
    </message>
    <message>
        <source>XML Files (*.xml)|*.xml||</source>
        <translation>File XML (*.xml)|*.xml||</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Style</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>&amp;Text Style:</source>
        <translation>Stile di &amp;testo:</translation>
    </message>
    <message>
        <source>&amp;Dimension Style:</source>
        <translation>Stile di &amp;quota:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>SupportDlg</name>
    <message>
        <source>Support</source>
        <translation>Vincolo</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Nodo:</translation>
    </message>
    <message>
        <source>Support Stiffness [kN/m] :  -1 = fixed</source>
        <translation>Rigidezza del vincolo [kN/m] :  -1 = fisso</translation>
    </message>
    <message>
        <source>&amp;x-displacement:</source>
        <translation>Spostamento &amp;x:</translation>
    </message>
    <message>
        <source>&amp;z-displacement:</source>
        <translation>Spostamento &amp;z:</translation>
    </message>
    <message>
        <source>&amp;y-y-rotation:</source>
        <translation>Rotazione &amp;y-y:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TLoadPage</name>
    <message>
        <source>Temperature Load</source>
        <translation>Carico termico</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>&amp;Elemento trave:</translation>
    </message>
    <message>
        <source>&amp;Top [K]:</source>
        <translation>&amp;Superiore [K]:</translation>
    </message>
    <message>
        <source>B&amp;ottom [K]:</source>
        <translation>&amp;Inferiore [K]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>Text Format</source>
        <translation>Formato testo</translation>
    </message>
    <message>
        <source>Text Size (pt):</source>
        <translation>Dimensione testo (pt):</translation>
    </message>
    <message>
        <source>Main Header:</source>
        <translation>Titolo principale:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Table Caption:</source>
        <translation>Titolo tabella:</translation>
    </message>
    <message>
        <source>Table Header:</source>
        <translation>Intestazione tabella:</translation>
    </message>
    <message>
        <source>Table Data:</source>
        <translation>Dati tabella:</translation>
    </message>
    <message>
        <source>Border Thickness (pt):</source>
        <translation>Spessore bordi (pt):</translation>
    </message>
    <message>
        <source>Table Border:</source>
        <translation>Bordo tabella:</translation>
    </message>
    <message>
        <source>Cell Border:</source>
        <translation>Bordo celle:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Decimali:</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Larghezza immagine:</translation>
    </message>
    <message>
        <source>Align Header</source>
        <translation>Allineamento intestazione</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Align Data</source>
        <translation>Allineamento dati</translation>
    </message>
    <message>
        <source>Page Breaks</source>
        <translation>Interruzioni di pagina</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>Albero di navigazione</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
</context>
<context>
    <name>TextProp</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Testo:</translation>
    </message>
    <message>
        <source>&amp;Insertion Point:</source>
        <translation>Punto di &amp;inserimento:</translation>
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
        <translation>A&amp;ngolo:</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>Caratteri &amp;speciali</translation>
    </message>
    <message>
        <source>&amp;Character Map...</source>
        <translation>&amp;Mappa caratteri...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
</context>
<context>
    <name>TextPropDlg</name>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&amp;Layer:</source>
        <translation>&amp;Layer:</translation>
    </message>
    <message>
        <source>Text &amp;Style:</source>
        <translation>&amp;Stile di testo:</translation>
    </message>
</context>
<context>
    <name>ThickDlg</name>
    <message>
        <source>Current Line Thickness</source>
        <translation>Spessore di linea corrente</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0,18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0,35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0,50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0,70</translation>
    </message>
    <message>
        <source>BYLAYER</source>
        <translation>DALAYER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ThickDlg2</name>
    <message>
        <source>Line Thickness</source>
        <translation>Spessore di linea</translation>
    </message>
    <message>
        <source>0.18</source>
        <translation>0,18</translation>
    </message>
    <message>
        <source>0.25</source>
        <translation>0,25</translation>
    </message>
    <message>
        <source>0.35</source>
        <translation>0,35</translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0,50</translation>
    </message>
    <message>
        <source>0.70</source>
        <translation>0,70</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TimberSectionDlg</name>
    <message>
        <source>Rectangular Timber Section</source>
        <translation>Sezione rettangolare in legno</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TxtStyleDlg</name>
    <message>
        <source>Text Style</source>
        <translation>Stile di testo</translation>
    </message>
    <message>
        <source>Current Text Style:</source>
        <translation>Stile di testo corrente:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Colore &amp;DALAYER</translation>
    </message>
    <message>
        <source>Text Scale:</source>
        <translation>Scala del testo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VLMSettingsDlg</name>
    <message>
        <source>Velmora File Settings</source>
        <translation>Impostazioni dei file di Velmora</translation>
    </message>
    <message>
        <source>Standard Material File:</source>
        <translation>File dei materiali standard:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Standard Steel
Section File:</source>
        <translation>File delle sezioni
in acciaio standard:</translation>
    </message>
    <message>
        <source>Report File:</source>
        <translation>File della relazione:</translation>
    </message>
    <message>
        <source>Corvex File:</source>
        <translation>File Corvex:</translation>
    </message>
    <message>
        <source>Velmora Data File:</source>
        <translation>File di dati di Velmora:</translation>
    </message>
    <message>
        <source>Vrml Browser:</source>
        <translation>Visualizzatore VRML:</translation>
    </message>
    <message>
        <source>Velmora:</source>
        <translation>Velmora:</translation>
    </message>
    <message>
        <source>RC Design File:</source>
        <translation>File di progetto del calcestruzzo armato:</translation>
    </message>
    <message>
        <source>Image Files:</source>
        <translation>File di immagine:</translation>
    </message>
    <message>
        <source>Html Browser:</source>
        <translation>Browser HTML:</translation>
    </message>
    <message>
        <source>Help Browser:</source>
        <translation>Visualizzatore della guida:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>VelmoraDrawSetting</name>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Draw all elements &amp;underlined</source>
        <translation>Disegna tutti gli elementi &amp;sottolineati</translation>
    </message>
    <message>
        <source>Annotate elements with name</source>
        <translation>Etichetta elementi con nome</translation>
    </message>
    <message>
        <source>Annotate elements with material</source>
        <translation>Etichetta elementi con materiale</translation>
    </message>
    <message>
        <source>Annotate elements with section</source>
        <translation>Etichetta elementi con sezione</translation>
    </message>
    <message>
        <source>Annotate &amp;nodes</source>
        <translation>Etichetta &amp;nodi</translation>
    </message>
    <message>
        <source>Annotate forces</source>
        <translation>Etichetta forze</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>N, Nm</source>
        <translation>N, Nm</translation>
    </message>
    <message>
        <source>&amp;Hinge size [mm]:</source>
        <translation>Dimensione &amp;cerniera [mm]:</translation>
    </message>
    <message>
        <source>&amp;Force size [mm]:</source>
        <translation>Dimensione &amp;forza [mm]:</translation>
    </message>
    <message>
        <source>F. distance [mm]:</source>
        <translation>Distanza forza [mm]:</translation>
    </message>
    <message>
        <source>Deflection &amp;scale:</source>
        <translation>&amp;Scala della deformata:</translation>
    </message>
    <message>
        <source>Diagram scale [mm/100 units]:</source>
        <translation>Scala dei diagrammi [mm/100 unità]:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimali:</translation>
    </message>
    <message>
        <source>Annotate diagrams at specific points</source>
        <translation>Etichetta i diagrammi in punti specifici</translation>
    </message>
    <message>
        <source>Annotate diagrams at all points</source>
        <translation>Etichetta i diagrammi in tutti i punti</translation>
    </message>
    <message>
        <source>Do NOT annotate diagrams</source>
        <translation>NON etichettare i diagrammi</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>Tratteggiato</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Structural analysis and design of plane frames</source>
        <translation>Analisi e progetto di telai piani</translation>
    </message>
    <message>
        <source>Developed and made by OrvaneSoftware</source>
        <translation>Sviluppato e realizzato da OrvaneSoftware</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Shrink</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Ingrandisci</translation>
    </message>
</context>
</TS>
