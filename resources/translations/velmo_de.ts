<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnalysisSettingsDlg</name>
    <message>
        <source>Analysis Settings</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Second Order &amp;Analysis</source>
        <translation>&amp;Theorie II. Ordnung</translation>
    </message>
    <message>
        <source>&amp;Neglect Shear Deformations</source>
        <translation>Schubverformungen ver&amp;nachlässigen</translation>
    </message>
    <message>
        <source>Activate &amp;Self-Weight Load</source>
        <translation>&amp;Eigengewichtslast aktivieren</translation>
    </message>
    <message>
        <source>&amp;Check for Truss Nodes</source>
        <translation>&amp;Fachwerkknoten prüfen</translation>
    </message>
    <message>
        <source>Node Snap:</source>
        <translation>Knotenfang:</translation>
    </message>
    <message>
        <source>Diagram Points:</source>
        <translation>Diagrammpunkte:</translation>
    </message>
    <message>
        <source>Analysis is cancelled if a node displacement is larger than [m] </source>
        <translation>Die Berechnung bricht ab, wenn eine Knotenverschiebung größer ist als [m] </translation>
    </message>
    <message>
        <source>or a rotation is larger than [rad] </source>
        <translation>oder eine Verdrehung größer ist als [rad] </translation>
    </message>
    <message>
        <source>Matrix checks</source>
        <translation>Matrixprüfung</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ArcPage</name>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Mittelpunkt:</translation>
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
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Startwinkel:</translation>
    </message>
    <message>
        <source>End Angle:</source>
        <translation>Endwinkel:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ArrayDlg</name>
    <message>
        <source>Array</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>Column &amp;Distance:</source>
        <translation>Spalten&amp;abstand:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Ro&amp;w Distance:</source>
        <translation>Zei&amp;lenabstand:</translation>
    </message>
    <message>
        <source>Center Point:</source>
        <translation>Mittelpunkt:</translation>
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
        <translation>&amp;Winkel zwischen den Objekten:</translation>
    </message>
    <message>
        <source>&amp;Number of Objects:</source>
        <translation>&amp;Anzahl der Objekte:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>BeamPropDlg</name>
    <message>
        <source>Frame Element</source>
        <translation>Stabelement</translation>
    </message>
    <message>
        <source>&amp;Start Node Coordinates:</source>
        <translation>Koordinaten des &amp;Anfangsknotens:</translation>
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
        <translation>Koordinaten des &amp;Endknotens:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Abs&amp;olut</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativ</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polar</translation>
    </message>
    <message>
        <source>Hinge Definition</source>
        <translation>Gelenke</translation>
    </message>
    <message>
        <source>Start Node:</source>
        <translation>Anfangsknoten:</translation>
    </message>
    <message>
        <source>End Node:</source>
        <translation>Endknoten:</translation>
    </message>
    <message>
        <source>&amp;Bending Moments:</source>
        <translation>&amp;Biegemomente:</translation>
    </message>
    <message>
        <source>A&amp;xial Forces:</source>
        <translation>&amp;Normalkräfte:</translation>
    </message>
    <message>
        <source>&amp;Shear Forces:</source>
        <translation>&amp;Querkräfte:</translation>
    </message>
    <message>
        <source>Com&amp;p.-Only</source>
        <translation>Nur &amp;Druck</translation>
    </message>
    <message>
        <source>&amp;Tension-Only</source>
        <translation>Nur &amp;Zug</translation>
    </message>
    <message>
        <source>&amp;Truss Element</source>
        <translation>&amp;Fachwerkstab</translation>
    </message>
    <message>
        <source>&amp;Results at</source>
        <translation>&amp;Ergebnisse an</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkten</translation>
    </message>
    <message>
        <source>Additional Results at:</source>
        <translation>Zusätzliche Ergebnisse an:</translation>
    </message>
    <message>
        <source>Elastic Foundation</source>
        <translation>Elastische Bettung</translation>
    </message>
    <message>
        <source>Coefficient of Subgrade [kN/m3]:</source>
        <translation>Bettungsmodul [kN/m3]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>BreakDlg</name>
    <message>
        <source>Break</source>
        <translation>Brechen</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Von Punkt:</translation>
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
        <translation>&amp;Bis Punkt:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ChamferDlg</name>
    <message>
        <source>Chamfer</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>&amp;First Chamfer Distance:</source>
        <translation>&amp;Erster Fasenabstand:</translation>
    </message>
    <message>
        <source>&amp;Second Chamfer Distance:</source>
        <translation>&amp;Zweiter Fasenabstand:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>CircleDlg</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>&amp;Diameter [cm]:</source>
        <translation>&amp;Durchmesser [cm]:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Mittelpunkt:</translation>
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
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Den Drucker und die Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Seitenansicht</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Die Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Die Auswahl ausschneiden und in die Zwischenablage legen
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Den Inhalt der Zwischenablage einfügen
Einfügen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Die Symbolleiste ein- oder ausblenden
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Die Statusleiste ein- oder ausblenden
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;Info über Velmora...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformation, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>Einfügen...</translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation>Die Zeichnung eines anderen Dokuments einfügen
Einfügen</translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation>DXF-Import...</translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation>Eine DXF-Datei importieren
DXF-Import</translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation>DXF-Export...</translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation>Die Zeichnung als DXF-Datei exportieren
DXF-Export</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Als XML speichern</translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation>Das Stabwerksmodell als XML-Datei exportieren
Als XML speichern</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation>Das aktive Dokument ohne den Druckdialog drucken
Schnelldruck</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Seiten&amp;ansicht...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Drucker&amp;einrichtung...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation>Seitenlayout, Maßstab und Schriftfeld festlegen
Seite einrichten</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>Projekt&amp;information...</translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation>Die Texte des Schriftfelds und des Berichts eingeben
Projektinformation</translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation>&amp;Kopieren (Zwischenablage)</translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation>Das Bild der Zeichnung in die Zwischenablage kopieren
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation>Die Eigenschaften des gewählten Objekts bearbeiten
Bearbeiten</translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation>&amp;Eigenschaften bearbeiten...</translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation>Layer und Linieneigenschaften der gewählten Objekte bearbeiten
Eigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation>Wählen und bearbeiten...</translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation>Ein Objekt der Zeichnung wählen und bearbeiten
Wählen und bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation>Die gewählten Objekte löschen
Löschen</translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation>&amp;Zerlegen</translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation>Die gewählten Objekte in Linien zerlegen
Zerlegen</translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation>Einzeln wählen</translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation>Objekte einzeln wählen
Einzeln wählen</translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation>Mit Fenster wählen</translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation>Objekte innerhalb eines Fensters oder von ihm geschnitten wählen
Mit Fenster wählen</translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation>Fensterwahlmodus</translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation>Fensterwahlmodus umschalten: innerhalb oder schneidend
Fensterwahlmodus</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation>Die gewählten Objekte mit der Maus ziehen
Ziehen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles wählen</translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation>Alle Objekte der Zeichnung wählen
Alles wählen</translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation>Auswahl &amp;aufheben</translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation>Die Auswahl aller Objekte aufheben
Auswahl aufheben</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation>Die nicht gewählten Objekte wählen und die Auswahl der anderen aufheben
Auswahl umkehren</translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation>Alle &amp;Stabelemente wählen</translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation>Alle Stabelemente wählen
Stabelemente wählen</translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation>&amp;Verschieben...</translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation>Die gewählten Objekte verschieben
Verschieben</translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation>&amp;Kopieren...</translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation>Die gewählten Objekte kopieren
Objekte kopieren</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Drehen...</translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation>Die gewählten Objekte drehen
Drehen</translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation>Ska&amp;lieren...</translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation>Die gewählten Objekte skalieren
Skalieren</translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation>&amp;Spiegeln...</translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation>Die gewählten Objekte spiegeln
Spiegeln</translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation>Versetzen...</translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation>Eine parallele Kopie des gewählten Objekts zeichnen
Versetzen</translation>
    </message>
    <message>
        <source>Array...</source>
        <translation>Reihe...</translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation>Die gewählten Objekte in Zeilen und Spalten oder um einen Mittelpunkt kopieren
Reihe</translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation>&amp;Brechen...</translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation>Das gewählte Objekt zwischen zwei Punkten brechen
Brechen</translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation>&amp;Dehnen</translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation>Das zuerst angeklickte Objekt bis zum zweiten dehnen
Dehnen</translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation>&amp;Stutzen</translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation>Das zweite angeklickte Objekt am ersten stutzen
Stutzen</translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation>Fase...</translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation>Zwei Linien mit einer Fase verbinden
Fase</translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation>&amp;Abrunden...</translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation>Zwei Linien mit einem Bogen verbinden
Abrunden</translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation>&amp;Abstand messen...</translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation>Abstand und Winkel zwischen zwei Punkten messen
Messen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation>Die gewählten Texte links ausrichten
Linksbündig</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation>Die gewählten Texte unten ausrichten
Unten ausrichten</translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation>&amp;Zentrierter Text </translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation>Den Text der gewählten Bemaßungen wieder auf die Maßlinie setzen
Zentrierter Text</translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation>&amp;Automatischer Text</translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation>Den gemessenen Wert der gewählten Bemaßungen anzeigen
Automatischer Text</translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation>&amp;Linie...</translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation>Linien zeichnen
Linie</translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation>Polylinie...</translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation>Eine Polylinie zeichnen
Polylinie</translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation>&amp;Punkt...</translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation>Punkte zeichnen
Punkt</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Text...</translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation>Einen Text schreiben
Text</translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation>&amp;Kreis...</translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation>Kreise zeichnen
Kreis</translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation>&amp;Bogen...</translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation>Bögen zeichnen
Bogen</translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation>Lineare &amp;Bemaßung...</translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation>Einen Abstand bemaßen
Lineare Bemaßung</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rechteck...</translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation>Rechtecke zeichnen
Rechteck</translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation>&amp;Diagramm...</translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation>Ein Diagramm erstellen
Diagramm</translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation>Automatische Bemaßung</translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation>Das Tragwerk automatisch bemaßen
Automatische Bemaßung</translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation>Die Symbolleiste Datei ein- oder ausblenden
Symbolleiste Datei</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation>Die Symbolleiste Zeichnen ein- oder ausblenden
Symbolleiste Zeichnen</translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation>Zeichen&amp;hilfen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation>Die Symbolleiste der Zeichenhilfen ein- oder ausblenden
Symbolleiste Zeichenhilfen</translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation>Die Symbolleiste Bearbeiten ein- oder ausblenden
Symbolleiste Bearbeiten</translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation>Erweitertes Bearbeiten</translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation>Die Symbolleiste Erweitertes Bearbeiten ein- oder ausblenden
Symbolleiste Erweitertes Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation>Die Symbolleiste Zoom und die Zoomleiste ein- oder ausblenden
Symbolleiste Zoom</translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation>&amp;Aktuelle Eigenschaften</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation>Die Symbolleiste der aktuellen Eigenschaften ein- oder ausblenden
Symbolleiste Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Modell</translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation>Die Symbolleiste des Stabwerksmodells ein- oder ausblenden
Symbolleiste Modell</translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation>Ergebnisleiste</translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation>Die Ergebnisleiste ein- oder ausblenden
Ergebnisleiste</translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation>Tragwerksberechnung</translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation>Die Leisten für die Tragwerksberechnung anzeigen
Tragwerksberechnung</translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation>ISO-Zeichnungen</translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation>Die Leisten zum Zeichnen anzeigen
ISO-Zeichnungen</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation>Die ganze Zeichnung anzeigen
Zoom Alles</translation>
    </message>
    <message>
        <source>Extents</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation>Die Zeichnungsgrenzen anzeigen
Zoom Grenzen</translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation>Die Zeichnung vergrößern
Vergrößern</translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation>Die Zeichnung verkleinern
Verkleinern</translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation>im &amp;Maßstab</translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation>Die Zeichnung in einem Maßstab anzeigen
Zoom Maßstab</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation>In ein Fenster zoomen
Zoom Fenster</translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation>&amp;Dynamisch</translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation>Mit einem beweglichen Fenster zoomen
Zoom Dynamisch</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation>Zum Zoom vor dem letzten zurückkehren
Vorheriger Zoom</translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation>&amp;Neu zeichnen</translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation>Die Zeichnung neu zeichnen
Neu zeichnen</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation>Zeigt ein gerendertes Modell
Rendern</translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation>Modellansicht
Modellansicht</translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation>&amp;VRML</translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation>Das Tragwerk im VRML-Betrachter zeigen
VRML</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>Ab&amp;wicklung</translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation>Die Abwicklung einer Elementkette ein- oder ausblenden
Abwicklung</translation>
    </message>
    <message>
        <source>Development...</source>
        <translation>Abwicklung...</translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation>Die Elemente und Ergebnisse der Abwicklung wählen
Einstellungen der Abwicklung</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation>Raster: ein/aus
Raster</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation>Das Raster mit Strahlen zeichnen
Strahlen</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Fang</translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation>Fang: ein/aus
Fang</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Griffe fangen</translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation>Griffe fangen: ein/aus
Griffe fangen</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>&amp;Endpunkt</translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation>Endpunkt fangen
Endpunkt</translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation>&amp;Mittelpunkt</translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation>Mittelpunkt fangen
Mittelpunkt</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentrum</translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation>Zentrum fangen
Zentrum</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>&amp;Knoten</translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation>Knoten fangen
Knoten fangen</translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation>&amp;Quadrantenpunkt</translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation>Quadrantenpunkt fangen
Quadrantenpunkt+</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Schnittpunkt</translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation>Schnittpunkt fangen
Schnittpunkt</translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation>&amp;Einfügepunkt</translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation>Einfügepunkt fangen
Einfügepunkt</translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Lotfußpunkt</translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation>Lotfußpunkt fangen
Lotfußpunkt</translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation>&amp;Tangente</translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation>Tangentenpunkt fangen
Tangente</translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation>&amp;Nächster Punkt</translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation>Nächsten Punkt fangen
Nächster Punkt</translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation>&amp;Benutzerkoordinatensystem...</translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation>Das Benutzerkoordinatensystem festlegen
BKS</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation>Den Ursprung der Zeichnung festlegen
Ursprung</translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation>&amp;Layer...</translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation>Die Layer verwalten
Layer</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation>Die aktuelle Farbe wählen
Farbe</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Farbe &amp;VONLAYER</translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation>In der Farbe des Layers zeichnen
Farbe VONLAYER</translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation>Linientyp...</translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation>Den aktuellen Linientyp wählen
Linientyp</translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation>Linienstärke...</translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation>Die aktuelle Linienstärke wählen
Linienstärke</translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation>Text&amp;stil...</translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation>Die Textstile verwalten
Textstil</translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation>Bemaßungsstil...</translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation>Die Bemaßungsstile verwalten
Bemaßungsstil</translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation>&amp;Größen...</translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation>Punktgröße und Linientypfaktor festlegen
Größen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation>Hintergrundfarbe
Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation>&amp;Stabelemente...</translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation>Stabelemente eingeben und bearbeiten
Stabelemente</translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation>&amp;Auflager...</translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation>Auflager eingeben und bearbeiten
Auflager</translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation>Lastfälle...</translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation>Die Lastfälle verwalten
Lastfälle</translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation>&amp;Knotenlasten...</translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation>Knotenlasten und Setzungen eingeben
Knotenlasten</translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation>&amp;Einzellasten...</translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation>Einzellasten auf Elementen eingeben
Einzellasten</translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation>Strecke&amp;nlasten...</translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation>Streckenlasten auf Elementen eingeben
Streckenlasten</translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation>&amp;Temperaturlasten...</translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation>Temperaturlasten auf Elementen eingeben
Temperaturlasten</translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation>&amp;Imperfektionen...</translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation>Imperfektionen von Elementen eingeben
Imperfektionen</translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation>Lastkombinationen...</translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation>Die Lastkombinationen verwalten
Lastkombinationen</translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation>Tragwerksantwort...</translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation>Die Tragwerksantwort berechnen und anzeigen
Tragwerksantwort</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation>Das Tragwerk berechnen und die Ergebnisdiagramme erstellen
Berechnen</translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation>Die Ergebnisse verwerfen
Ergebnisse verwerfen</translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation>Ergebnisse löschen</translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation>Die Ergebnisse und ihre Diagramme löschen
Ergebnisse löschen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>Beri&amp;cht</translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation>Den Rechenbericht schreiben und anzeigen
Bericht</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>Be&amp;richt...</translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation>Inhalt und Format des Berichts wählen
Berichtseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation>Zeigt das Protokoll bzw. die Ergebnisse als Text
Protokoll</translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation>Layer anlegen</translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation>Die Layer für Velmora anlegen
Velmora-Layer</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Ansicht...</translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation>Die Anzeigeoptionen der Ansicht festlegen
Ansichtseinstellungen</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Zeichnung...</translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation>Die Darstellung der Tragwerkszeichnung festlegen
Zeichnungseinstellungen</translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation>Einstellungen für Raster, Fang und Griffe
Einstellungen</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Dateien...</translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation>Datendateien und Anzeigeprogramme festlegen
Dateieinstellungen</translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation>&amp;Berechnung...</translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation>Die Optionen der Berechnung festlegen
Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation>Be&amp;messung...</translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation>Die Bemessungsnorm und ihre Beiwerte festlegen
Bemessungseinstellungen</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation>Das Programm auf Deutsch neu starten
Deutsch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation>Das Programm auf Englisch neu starten
Englisch</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation>Das Programm auf Serbisch neu starten
Serbisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation>Das Programm auf Chinesisch neu starten
Chinesisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation>Das Programm auf Italienisch neu starten
Italienisch</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation>Die Hilfe des Programms anzeigen
Hilfe</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterausschnitt wechseln
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Import / Export</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation>Be&amp;maßung</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation>Objekt&amp;fang</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>&amp;Tragwerk</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Leisten</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignDlg</name>
    <message>
        <source>Capacity of Rectangular Concrete Section</source>
        <translation>Tragfähigkeit des Stahlbeton-Rechteckquerschnitts</translation>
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
        <translation>Beton:</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignTDlg</name>
    <message>
        <source>Capacity of Concrete T-Section</source>
        <translation>Tragfähigkeit des Stahlbeton-Plattenbalkens</translation>
    </message>
    <message>
        <source>&amp;Depth:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Flange &amp;Width:</source>
        <translation>Platten&amp;breite:</translation>
    </message>
    <message>
        <source>Web Width:</source>
        <translation>Stegbreite:</translation>
    </message>
    <message>
        <source>Flange Depth:</source>
        <translation>Plattendicke:</translation>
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
        <translation>Beton:</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionDlg</name>
    <message>
        <source>Concrete Section</source>
        <translation>Stahlbetonquerschnitt</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Rechteck...</translation>
    </message>
    <message>
        <source>&amp;T-Beam...</source>
        <translation>&amp;Plattenbalken...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionRectDlg</name>
    <message>
        <source>Concrete Section    Rectangle</source>
        <translation>Stahlbetonquerschnitt    Rechteck</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Höhe h:</translation>
    </message>
    <message>
        <source>&amp;Width b:</source>
        <translation>&amp;Breite b:</translation>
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
        <translation>&amp;Balkenbemessung</translation>
    </message>
    <message>
        <source>Column Design As1=As2</source>
        <translation>Stützenbemessung As1=As2</translation>
    </message>
    <message>
        <source>&amp;Model Column</source>
        <translation>&amp;Modellstütze</translation>
    </message>
    <message>
        <source>&amp;Sway (unbraced)</source>
        <translation>&amp;Verschieblich (nicht ausgesteift)</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>Tragfähigkeit...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionTBeam</name>
    <message>
        <source>Concrete Section   T-Beam</source>
        <translation>Stahlbetonquerschnitt   Plattenbalken</translation>
    </message>
    <message>
        <source>Flange &amp;Width b_eff:</source>
        <translation>Mitwirkende Platten&amp;breite b_eff:</translation>
    </message>
    <message>
        <source>Web Width b_w:</source>
        <translation>Stegbreite b_w:</translation>
    </message>
    <message>
        <source>Flange Height h_f:</source>
        <translation>Plattendicke h_f:</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Höhe h:</translation>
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
        <translation>Tragfähigkeit...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CopyDlg</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move Copies:</source>
        <translation>Kopien verschieben:</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Von Punkt:</translation>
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
        <translation>&amp;Bis Punkt:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a whole number.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie nicht mehr als %1 Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>DesignSettings</name>
    <message>
        <source>Design Settings</source>
        <translation>Bemessungseinstellungen</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Umhüllende</translation>
    </message>
    <message>
        <source>Using Defined Load Combinations</source>
        <translation>Aus den definierten Lastkombinationen</translation>
    </message>
    <message>
        <source>Using Load Cases (Continuous Beam Mode)</source>
        <translation>Aus den Lastfällen (Durchlaufträger)</translation>
    </message>
    <message>
        <source>Check for Static Equilibrium</source>
        <translation>Statisches Gleichgewicht prüfen</translation>
    </message>
    <message>
        <source>Partial Safety Factors</source>
        <translation>Teilsicherheitsbeiwerte</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,sup:</source>
        <translation>ständige Einwirkung
 γ &amp;G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,inf:</source>
        <translation>ständige Einwirkung
 γ &amp;G,inf:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,sup:</source>
        <translation>ständige Einwirkung
 γ G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,inf:</source>
        <translation>ständige Einwirkung
 γ G,inf:</translation>
    </message>
    <message>
        <source>imposed action
 γ &amp;Q:</source>
        <translation>veränderliche Einwirkung
 γ &amp;Q:</translation>
    </message>
    <message>
        <source> ψ 0:</source>
        <translation> ψ 0:</translation>
    </message>
    <message>
        <source>wind action
 γ &amp;W:</source>
        <translation>Wind
 γ &amp;W:</translation>
    </message>
    <message>
        <source>snow action
 γ &amp;S:</source>
        <translation>Schnee
 γ &amp;S:</translation>
    </message>
    <message>
        <source>temperature action
 γ &amp;T:</source>
        <translation>Temperatur
 γ &amp;T:</translation>
    </message>
    <message>
        <source>settlement
 γ St:</source>
        <translation>Setzung
 γ St:</translation>
    </message>
    <message>
        <source>accidental action
 γ &amp;A:</source>
        <translation>außergewöhnliche Einwirkung
 γ &amp;A:</translation>
    </message>
    <message>
        <source>other action
 γ O:</source>
        <translation>sonstige Einwirkung
 γ O:</translation>
    </message>
    <message>
        <source>quasi-permanent coefficient psi&amp;2:</source>
        <translation>quasi-ständiger Beiwert psi&amp;2:</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>kmod</source>
        <translation>kmod</translation>
    </message>
    <message>
        <source>permanent:</source>
        <translation>ständig:</translation>
    </message>
    <message>
        <source>medium-term (imposed):</source>
        <translation>mittel (veränderlich):</translation>
    </message>
    <message>
        <source>short-term (wind, snow):</source>
        <translation>kurz (Wind, Schnee):</translation>
    </message>
    <message>
        <source>γ &amp;Mt:</source>
        <translation>γ &amp;Mt:</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Elastic-Elastic</source>
        <translation>Elastisch-Elastisch</translation>
    </message>
    <message>
        <source>Elastic-Plastic</source>
        <translation>Elastisch-Plastisch</translation>
    </message>
    <message>
        <source>γ Ms:</source>
        <translation>γ Ms:</translation>
    </message>
    <message>
        <source>Design Code</source>
        <translation>Bemessungsnorm</translation>
    </message>
    <message>
        <source>Eurocode</source>
        <translation>Eurocode</translation>
    </message>
    <message>
        <source>DIN</source>
        <translation>DIN</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Stahlbeton</translation>
    </message>
    <message>
        <source>support and partial fixity reinforcement</source>
        <translation>Auflager- und Teileinspannbewehrung</translation>
    </message>
    <message>
        <source>minimum reinforcement percentage</source>
        <translation>Mindestbewehrungsgrad</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DevelopmentDlg</name>
    <message>
        <source>Development</source>
        <translation>Abwicklung</translation>
    </message>
    <message>
        <source>All &amp;Frame Elements:</source>
        <translation>Alle &amp;Stabelemente:</translation>
    </message>
    <message>
        <source>&amp;Development&apos;s Frame Elements:</source>
        <translation>Stabelemente der &amp;Abwicklung:</translation>
    </message>
    <message>
        <source>&amp;Add --&gt;</source>
        <translation>&amp;Hinzufügen --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- &amp;Remove</source>
        <translation>&lt;-- &amp;Entfernen</translation>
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
        <translation>Normal- + Biege&amp;spannung oder As</translation>
    </message>
    <message>
        <source>Shear Stress or asw</source>
        <translation>Schubspannung oder asw</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Lastfall oder Lastkombination:</translation>
    </message>
    <message>
        <source>Diagram Scale</source>
        <translation>Diagrammmaßstab</translation>
    </message>
    <message>
        <source>[mm/100 units]:</source>
        <translation>[mm/100 Einheiten]:</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Vertical Distance Between Diagrams [m]:</source>
        <translation>Vertikaler Abstand der Diagramme [m]:</translation>
    </message>
    <message>
        <source>Horizontal Distance Between Diagrams [m]:</source>
        <translation>Horizontaler Abstand der Diagramme [m]:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DimStyleDlg</name>
    <message>
        <source>Dimension Style</source>
        <translation>Bemaßungsstil</translation>
    </message>
    <message>
        <source>Current Dimension Style:</source>
        <translation>Aktueller Bemaßungsstil:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DispOptionDlg</name>
    <message>
        <source>View Settings</source>
        <translation>Ansichtseinstellungen</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Display GCS Icon</source>
        <translation>WKS-Symbol anzeigen</translation>
    </message>
    <message>
        <source>GCS Color...</source>
        <translation>WKS-Farbe...</translation>
    </message>
    <message>
        <source>Display UCS Icon</source>
        <translation>BKS-Symbol anzeigen</translation>
    </message>
    <message>
        <source>UCS Color...</source>
        <translation>BKS-Farbe...</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Abstand (x / z):</translation>
    </message>
    <message>
        <source>Cross Size:</source>
        <translation>Kreuzgröße:</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Fang</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Griffe fangen</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Griffe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Größter Abstand:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Druckmaßstab</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom Adjustment:</source>
        <translation>Zoomanpassung:</translation>
    </message>
    <message>
        <source>Circle Vertices:</source>
        <translation>Kreiseckpunkte:</translation>
    </message>
    <message>
        <source>View Color...</source>
        <translation>Ansichtsfarbe...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DistributedLoadPage</name>
    <message>
        <source>Distributed Load</source>
        <translation>Streckenlast</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Stab&amp;element:</translation>
    </message>
    <message>
        <source>&amp;Full Element Length</source>
        <translation>&amp;Ganze Elementlänge</translation>
    </message>
    <message>
        <source>&amp;Distance from Start Node [m]:</source>
        <translation>&amp;Abstand vom Anfangsknoten [m]:</translation>
    </message>
    <message>
        <source>&amp;Length [m]:</source>
        <translation>&amp;Länge [m]:</translation>
    </message>
    <message>
        <source>Left Load
[kN/m]:</source>
        <translation>Last links
[kN/m]:</translation>
    </message>
    <message>
        <source>Right Load
[kN/m]:</source>
        <translation>Last rechts
[kN/m]:</translation>
    </message>
    <message>
        <source>&amp;z - direction</source>
        <translation>&amp;z - Richtung</translation>
    </message>
    <message>
        <source>&amp;x - direction</source>
        <translation>&amp;x - Richtung</translation>
    </message>
    <message>
        <source>Element Global</source>
        <translation>Global je Elementlänge</translation>
    </message>
    <message>
        <source>&amp;System Global</source>
        <translation>&amp;Global je Projektion</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>DrawForceSettingPage</name>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Annotate &amp;Force</source>
        <translation>&amp;Kraft beschriften</translation>
    </message>
    <message>
        <source>Force &amp;Size [mm]:</source>
        <translation>Kraft&amp;größe [mm]:</translation>
    </message>
    <message>
        <source>F. Distance[mm]:</source>
        <translation>Kraftabstand[mm]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>DrawSettingPage</name>
    <message>
        <source>Extents</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>&amp;Lower left corner [m]:</source>
        <translation>&amp;Untere linke Ecke [m]:</translation>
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
        <translation>&amp;Obere rechte Ecke [m]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>DxfInDlg</name>
    <message>
        <source>DxfIn</source>
        <translation>DXF-Import</translation>
    </message>
    <message>
        <source>&amp;Scale 1:</source>
        <translation>&amp;Maßstab 1:</translation>
    </message>
    <message>
        <source>&amp;Text Scale 1:</source>
        <translation>&amp;Textmaßstab 1:</translation>
    </message>
    <message>
        <source>Color = &amp;Line Thickness</source>
        <translation>Farbe = &amp;Linienstärke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EPointDlg</name>
    <message>
        <source>Edit Node</source>
        <translation>Knoten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Node Coordinates:</source>
        <translation>&amp;Knotenkoordinaten:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditPolyLinePage</name>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Scheitelpunkte:</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Einfügen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Geschlossen</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Gefüllt</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>Sc&amp;hraffiert</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Polylinie ausblenden</translation>
    </message>
</context>
<context>
    <name>EditScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Scale: 1 / </source>
        <translation>Maßstab: 1 / </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExtendDlg</name>
    <message>
        <source>Extend / Trim</source>
        <translation>Dehnen / Stutzen</translation>
    </message>
    <message>
        <source>&amp;Point near boundary edge:</source>
        <translation>&amp;Punkt nahe der Grenzkante:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>FilletDlg</name>
    <message>
        <source>Fillet</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Radius:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>GraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>&amp;Startpunkt:</translation>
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
        <translation>&amp;Endpunkt:</translation>
    </message>
    <message>
        <source>Graph Data</source>
        <translation>Diagrammdaten</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Einfügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>De&amp;lete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>All Graphs</source>
        <translation>Alle Diagramme</translation>
    </message>
    <message>
        <source>Draw A&amp;xis</source>
        <translation>A&amp;chse zeichnen</translation>
    </message>
    <message>
        <source>Annotate graphs at specific points</source>
        <translation>Diagramme an bestimmten Stellen beschriften</translation>
    </message>
    <message>
        <source>Annotate graphs at all points</source>
        <translation>Diagramme an allen Stellen beschriften</translation>
    </message>
    <message>
        <source>Do NOT annotate graphs</source>
        <translation>Diagramme NICHT beschriften</translation>
    </message>
    <message>
        <source>Draw &amp;Hatching Lines</source>
        <translation>Sc&amp;hraffurlinien zeichnen</translation>
    </message>
    <message>
        <source>This Graph</source>
        <translation>Dieses Diagramm</translation>
    </message>
    <message>
        <source>Draw Positive Data &amp;Upwards</source>
        <translation>Positive Werte nach &amp;oben zeichnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GridDlg</name>
    <message>
        <source>Grid and Snap Settings</source>
        <translation>Raster- und Fangeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Abstand (x / z):</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Fang</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Griffe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Größter Abstand:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImperfectionPage</name>
    <message>
        <source>Imperfection</source>
        <translation>Imperfektion</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Stab&amp;element:</translation>
    </message>
    <message>
        <source>0 means NO inclination / eccentricity</source>
        <translation>0 bedeutet KEINE Schiefstellung / Ausmitte</translation>
    </message>
    <message>
        <source>&amp;Inclination:   1  /</source>
        <translation>&amp;Schiefstellung:   1  /</translation>
    </message>
    <message>
        <source>Eccentricity:   L /</source>
        <translation>Ausmitte:   L /</translation>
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
        <translation>&amp;Übernehmen</translation>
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
        <translation>Aktueller Layer:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LineDlg</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>&amp;Start Point</source>
        <translation>&amp;Startpunkt</translation>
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
        <translation>&amp;Endpunkt</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>&amp;Winkel:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Abs&amp;olut</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativ</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polar</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Geschlossen</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>Sc&amp;hraffiert</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Polylinie ausblenden</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>LineProp</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>&amp;Startpunkt:</translation>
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
        <translation>&amp;Endpunkt:</translation>
    </message>
</context>
<context>
    <name>LineTypeDlg</name>
    <message>
        <source>Line Type</source>
        <translation>Linientyp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LinearDimensionPg</name>
    <message>
        <source>Linear Dimension</source>
        <translation>Lineare Bemaßung</translation>
    </message>
    <message>
        <source>&amp;First Extension Line Origin:</source>
        <translation>Ursprung der &amp;ersten Maßhilfslinie:</translation>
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
        <translation>Ursprung der &amp;zweiten Maßhilfslinie:</translation>
    </message>
    <message>
        <source>&amp;Dimension Line Location:</source>
        <translation>Lage der &amp;Maßlinie:</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Waagerecht</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Senkrecht</translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation>Ausgerichtet</translation>
    </message>
    <message>
        <source>&amp;Rotated / Angle:</source>
        <translation>&amp;Gedreht / Winkel:</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>&amp;Text Location:</source>
        <translation>&amp;Textposition:</translation>
    </message>
    <message>
        <source>Automatic Text</source>
        <translation>Automatischer Text</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>LoadCaseDlg</name>
    <message>
        <source>Load Case</source>
        <translation>Lastfall</translation>
    </message>
    <message>
        <source>Current Load Case:</source>
        <translation>Aktueller Lastfall:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;eu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>LoadCaseResultPage</name>
    <message>
        <source>Structural Response</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Lastfall oder Lastkombination:</translation>
    </message>
    <message>
        <source>System + Loads</source>
        <translation>System + Lasten</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Auflagerreaktionen</translation>
    </message>
    <message>
        <source>Deformed Shape</source>
        <translation>Verformungsfigur</translation>
    </message>
    <message>
        <source>Axial Forces Nx</source>
        <translation>Normalkräfte Nx</translation>
    </message>
    <message>
        <source>Shear Forces Vz</source>
        <translation>Querkräfte Vz</translation>
    </message>
    <message>
        <source>Bending Moments Myy</source>
        <translation>Biegemomente Myy</translation>
    </message>
    <message>
        <source>Element Deflections dz</source>
        <translation>Stabverformungen dz</translation>
    </message>
    <message>
        <source>Element Deflections dx</source>
        <translation>Stabverformungen dx</translation>
    </message>
    <message>
        <source>Normal Stress σ Nx</source>
        <translation>Normalspannung σ Nx</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Bot)</source>
        <translation>Biegespannung σ Myy (unten)</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Top)</source>
        <translation>Biegespannung σ Myy (oben)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Bot)</source>
        <translation>σ Nx + σ Myy (unten)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Top)</source>
        <translation>σ Nx + σ Myy (oben)</translation>
    </message>
    <message>
        <source>Shear Stress τ Vz</source>
        <translation>Schubspannung τ Vz</translation>
    </message>
    <message>
        <source>Stress Ratio Sd/Rd [%]</source>
        <translation>Spannungsausnutzung Sd/Rd [%]</translation>
    </message>
    <message>
        <source>Required Reinforcement:</source>
        <translation>Erforderliche Bewehrung:</translation>
    </message>
    <message>
        <source>As(Top)</source>
        <translation>As(oben)</translation>
    </message>
    <message>
        <source>As(Bot)</source>
        <translation>As(unten)</translation>
    </message>
    <message>
        <source>As(Top+Bot)</source>
        <translation>As(oben+unten)</translation>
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
        <translation>Lastkombination</translation>
    </message>
    <message>
        <source>&amp;Load Case</source>
        <translation>&amp;Lastfall</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoadCombGenerator</name>
    <message>
        <source>Load Combinations - Generator Settings</source>
        <translation>Lastkombinationen - Einstellungen des Generators</translation>
    </message>
    <message>
        <source>&amp;Simplified, for building structures</source>
        <translation>&amp;Vereinfacht, für Hochbauten</translation>
    </message>
    <message>
        <source>Consider the &amp;most unvarourable variable load case</source>
        <translation>Den &amp;ungünstigsten veränderlichen Lastfall berücksichtigen</translation>
    </message>
    <message>
        <source>Consider a&amp;ll unvarourable variable load cases</source>
        <translation>A&amp;lle ungünstigen veränderlichen Lastfälle berücksichtigen</translation>
    </message>
    <message>
        <source>Consider &amp;favourable effect of permanent load cases</source>
        <translation>&amp;Günstige Wirkung ständiger Lastfälle berücksichtigen</translation>
    </message>
    <message>
        <source>Consider &amp;accidental load cases</source>
        <translation>&amp;Außergewöhnliche Lastfälle berücksichtigen</translation>
    </message>
    <message>
        <source>Maximum &amp;number of load combinations to generate:</source>
        <translation>Höchste &amp;Anzahl zu erzeugender Lastkombinationen:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoadCombinationDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>Lastkombination</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete A&amp;ll</source>
        <translation>A&amp;lle löschen</translation>
    </message>
    <message>
        <source>EC Default...</source>
        <translation>EC-Standard...</translation>
    </message>
    <message>
        <source>Load Case  x  &amp;Factor   Type</source>
        <translation>Lastfall  x  &amp;Faktor   Typ</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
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
        <translation>Dichte ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Querdehnzahl ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Standard...</source>
        <translation>&amp;Standardmaterial...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>&amp;Bezeichnung:</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>Structural Steel</source>
        <translation>Baustahl</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Stahlbeton</translation>
    </message>
    <message>
        <source>Structural Timber</source>
        <translation>Bauholz</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>Coefficient of Expansion &amp;α T [1/K]:</source>
        <translation>Wärmedehnzahl &amp;α T [1/K]:</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Dichte ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s Ratio ν:</source>
        <translation>&amp;Querdehnzahl ν:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MeasureDlg</name>
    <message>
        <source>Measure Distance [m]</source>
        <translation>Abstand messen [m]</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Von Punkt:</translation>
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
        <translation>&amp;Bis Punkt:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Could not access %s!</source>
        <translation>Auf %s konnte nicht zugegriffen werden!</translation>
    </message>
    <message>
        <source>Error %d, cannot start program</source>
        <translation>Fehler %d, Programm kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Label is used, already.</source>
        <translation>Die Bezeichnung ist bereits vergeben.</translation>
    </message>
</context>
<context>
    <name>MirrorDlg</name>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Define mirrorline by two points:</source>
        <translation>Spiegelachse durch zwei Punkte festlegen:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Startpunkt:</translation>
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
        <translation>Endpunkt:</translation>
    </message>
    <message>
        <source>Delete old objects</source>
        <translation>Alte Objekte löschen</translation>
    </message>
    <message>
        <source>Point reflection</source>
        <translation>Punktspiegelung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Von Punkt:</translation>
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
        <translation>&amp;Bis Punkt:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>NodeLoadDlg</name>
    <message>
        <source>Node Load</source>
        <translation>Knotenlast</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Knoten:</translation>
    </message>
    <message>
        <source>Forces and Moments</source>
        <translation>Kräfte und Momente</translation>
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
        <translation>Vorgegebene Verschiebungen</translation>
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
        <translation>Auflagersetzung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ObjectSelectionDlg</name>
    <message>
        <source>Select Object</source>
        <translation>Objekt wählen</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>OffsetDlg</name>
    <message>
        <source>Offset</source>
        <translation>Versetzen</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Abstand:</translation>
    </message>
    <message>
        <source>&amp;Side to Offset:</source>
        <translation>&amp;Seite der Parallelen:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>User Coordinate System (UCS)</source>
        <translation>Benutzerkoordinatensystem (BKS)</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>Dreh&amp;winkel:</translation>
    </message>
    <message>
        <source>&amp;Distance from Global Coordinate System (x/z):</source>
        <translation>&amp;Abstand vom Weltkoordinatensystem (x/z):</translation>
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
        <translation>&amp;Zurück zum WKS</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>PointLoadPage</name>
    <message>
        <source>Concentrated Load</source>
        <translation>Einzellast</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Stab&amp;element:</translation>
    </message>
    <message>
        <source>&amp;Distance [m]:</source>
        <translation>&amp;Abstand [m]:</translation>
    </message>
    <message>
        <source>Forces and Moments:</source>
        <translation>Kräfte und Momente:</translation>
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
        <translation>Globalsystem</translation>
    </message>
    <message>
        <source>Translations
and Rotations
(Influence Lines;Pre-
stressing):</source>
        <translation>Verschiebungen
und Verdrehungen
(Einflusslinien; Vor-
spannung):</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>PointProp</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>A&amp;t:</source>
        <translation>&amp;Bei:</translation>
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
        <translation>&amp;Punkt zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Nothing</source>
        <translation>&amp;Nichts zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Cross</source>
        <translation>&amp;Kreuz zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;X</source>
        <translation>&amp;X zeichnen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>PrInfo</name>
    <message>
        <source>Project Information</source>
        <translation>Projektinformation</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Engineer (short):</source>
        <translation>&amp;Bearbeiter (kurz):</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
    <message>
        <source>&amp;Structural Element:</source>
        <translation>&amp;Bauteil:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Be&amp;schreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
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
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Druckereinrichtung...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDlg</name>
    <message>
        <source>Page Setup (mm)</source>
        <translation>Seite einrichten (mm)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Links:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Rechts:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Oben:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>&amp;Unten:</translation>
    </message>
    <message>
        <source>above &amp;Header:</source>
        <translation>über &amp;Kopfzeile:</translation>
    </message>
    <message>
        <source>below &amp;Footer:</source>
        <translation>unter &amp;Fußzeile:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Druckmaßstab</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Drawing Origin:</source>
        <translation>Zeichnungsursprung:</translation>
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
        <translation>Schriftfeld</translation>
    </message>
    <message>
        <source>Bi&amp;g</source>
        <translation>&amp;Groß</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>K&amp;eins</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Schwarz &amp;&amp; Weiß</translation>
    </message>
    <message>
        <source>PS-compatible</source>
        <translation>PS-kompatibel</translation>
    </message>
    <message>
        <source>Start with page number</source>
        <translation>Beginnen mit Seitenzahl</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>Color BYLAYER</source>
        <translation>Farbe VONLAYER</translation>
    </message>
    <message>
        <source>Line Type:</source>
        <translation>Linientyp:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Linienstärke:</translation>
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
        <translation>VONLAYER</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ProtocolSettings</name>
    <message>
        <source>Components</source>
        <translation>Bestandteile</translation>
    </message>
    <message>
        <source>Adds ticked components to report</source>
        <translation>Fügt die markierten Bestandteile dem Bericht hinzu</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Structural &amp;Model</source>
        <translation>Statisches &amp;System</translation>
    </message>
    <message>
        <source>Static &amp;Loads</source>
        <translation>&amp;Lasten</translation>
    </message>
    <message>
        <source>Matrix &amp;Displacement Method</source>
        <translation>Matrix-&amp;Verschiebungsmethode</translation>
    </message>
    <message>
        <source>Beam Matrices</source>
        <translation>Stabmatrizen</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Materialliste</translation>
    </message>
    <message>
        <source>S. Response - Load &amp;Cases</source>
        <translation>Ergebnisse - &amp;Lastfälle</translation>
    </message>
    <message>
        <source>Support Reactions</source>
        <translation>Auflagerreaktionen</translation>
    </message>
    <message>
        <source>Internal Forces and Moments</source>
        <translation>Schnittgrößen</translation>
    </message>
    <message>
        <source>Element Displacements</source>
        <translation>Stabverschiebungen</translation>
    </message>
    <message>
        <source>Node Displacements</source>
        <translation>Knotenverschiebungen</translation>
    </message>
    <message>
        <source>S. Response - Load Com&amp;binations</source>
        <translation>Ergebnisse - Last&amp;kombinationen</translation>
    </message>
    <message>
        <source>Structural Response - &amp;Envelopes</source>
        <translation>Ergebnisse - &amp;Umhüllende</translation>
    </message>
    <message>
        <source>Stress Envelopes</source>
        <translation>Umhüllende der Spannungen</translation>
    </message>
    <message>
        <source>Required Reinforcement</source>
        <translation>Erforderliche Bewehrung</translation>
    </message>
    <message>
        <source>Results at all element points</source>
        <translation>Ergebnisse an allen Stabpunkten</translation>
    </message>
    <message>
        <source>Results at specific element points</source>
        <translation>Ergebnisse an ausgewählten Stabpunkten</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Studenten</translation>
    </message>
</context>
<context>
    <name>RectDlg</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Höhe h [cm]:</translation>
    </message>
    <message>
        <source>Width b [cm]:</source>
        <translation>Breite b [cm]:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RectPage</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Enter Corners</source>
        <translation>Ecken eingeben</translation>
    </message>
    <message>
        <source>&amp;Lower Left Corner:</source>
        <translation>&amp;Untere linke Ecke:</translation>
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
        <translation>&amp;Obere rechte Ecke:</translation>
    </message>
    <message>
        <source>Enter Length/Height</source>
        <translation>Länge/Höhe eingeben</translation>
    </message>
    <message>
        <source>&amp;Center Point:</source>
        <translation>&amp;Mittelpunkt:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>&amp;Winkel:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ResultBar</name>
    <message>
        <source>Result case</source>
        <translation>Ergebnisfall</translation>
    </message>
    <message>
        <source>Result kind</source>
        <translation>Ergebnisart</translation>
    </message>
    <message>
        <source>Diagram size</source>
        <translation>Diagrammgröße</translation>
    </message>
    <message>
        <source>Deflection scale</source>
        <translation>Verformungsmaßstab</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Knoten</translation>
    </message>
</context>
<context>
    <name>RotationDlg</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>Dreh&amp;winkel:</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>Grad im Gegenuhrzeigersinn</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>&amp;Basispunkt:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Scale &amp;Factor:</source>
        <translation>Skalierungs&amp;faktor:</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>&amp;Basispunkt:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>SectionDlg</name>
    <message>
        <source>Section</source>
        <translation>Querschnitt</translation>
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
        <translation>Stegbreite [cm]:</translation>
    </message>
    <message>
        <source>Flange width [cm]:</source>
        <translation>Plattenbreite [cm]:</translation>
    </message>
    <message>
        <source>Flange height [cm]:</source>
        <translation>Plattendicke [cm]:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Standard Steel Sections...</source>
        <translation>&amp;Standard-Stahlprofile...</translation>
    </message>
    <message>
        <source>&amp;Timber Section...</source>
        <translation>&amp;Holzquerschnitt...</translation>
    </message>
    <message>
        <source>&amp;Concrete Section...</source>
        <translation>Stahlbeton&amp;querschnitt...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SectionEditDlg</name>
    <message>
        <source>Section</source>
        <translation>Querschnitt</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Höhe h [cm]:</translation>
    </message>
    <message>
        <source>centre of gravity zs [cm]</source>
        <translation>Schwerpunkt zs [cm]</translation>
    </message>
    <message>
        <source>cross-sectional area Ax [cm2]</source>
        <translation>Querschnittsfläche Ax [cm2]</translation>
    </message>
    <message>
        <source>shear area Avz [cm2]</source>
        <translation>Schubfläche Avz [cm2]</translation>
    </message>
    <message>
        <source>second moment of area Iyy [cm4]</source>
        <translation>Flächenträgheitsmoment Iyy [cm4]</translation>
    </message>
    <message>
        <source>Rectangle...</source>
        <translation>Rechteck...</translation>
    </message>
    <message>
        <source>Circle...</source>
        <translation>Kreis...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SizeDlg</name>
    <message>
        <source>Sizes [mm]</source>
        <translation>Größen [mm]</translation>
    </message>
    <message>
        <source>&amp;Point Size:</source>
        <translation>&amp;Punktgröße:</translation>
    </message>
    <message>
        <source>Line Type
Factor:</source>
        <translation>Linientyp-
faktor:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StabilityPage</name>
    <message>
        <source>Stability</source>
        <translation>Stabilität</translation>
    </message>
    <message>
        <source>&amp;Buckling Design</source>
        <translation>&amp;Bemessung auf Knicken</translation>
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
        <translation>Zusätzliche Torsionssteifigkeit c υ,k [kNm/m]:</translation>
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
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>StandardMaterialDlg</name>
    <message>
        <source>Standard Materials</source>
        <translation>Standardmaterialien</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Bezeichnung:</translation>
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
        <translation>Dichte ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Querdehnzahl ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StandardSectionDlg</name>
    <message>
        <source>Standard Steel Sections</source>
        <translation>Standard-Stahlprofile</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Bezeichnung:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>Kaltgefertigt</translation>
    </message>
    <message>
        <source>half</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>Biegung um die zz-Achse</translation>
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
        <translation>Torsionsträgheitsmoment  Ixx [cm4]:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SteelSectionDlg</name>
    <message>
        <source>Steel Section</source>
        <translation>Stahlprofil</translation>
    </message>
    <message>
        <source> Type:</source>
        <translation> Typ:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Bezeichnung:</translation>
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
        <translation>Kaltgefertigt</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>Biegung um die zz-Achse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>StiffnessDlg</name>
    <message>
        <source>Matrices</source>
        <translation>Matrizen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>element stiffness matrix:k (i,loc)</source>
        <translation>Elementsteifigkeitsmatrix:k (i,loc)</translation>
    </message>
    <message>
        <source>element stiffness matrix</source>
        <translation>Elementsteifigkeitsmatrix</translation>
    </message>
    <message>
        <source>in global coordinates: k (i,glob)</source>
        <translation>in globalen Koordinaten: k (i,glob)</translation>
    </message>
    <message>
        <source>Transformation Matrix:  t (i)</source>
        <translation>Transformationsmatrix:  t (i)</translation>
    </message>
    <message>
        <source>Transposed t (i)</source>
        <translation>Transponierte t (i)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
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
Velmora-Dateien (*.vmd)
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
        <translation>RASTER</translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation>FANG</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation>Befehl fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>No program is set to show %1: choose one in the file settings (Files...).</source>
        <translation>Kein Programm zum Anzeigen von %1 festgelegt: Wählen Sie eines in den Dateieinstellungen (Dateien...).</translation>
    </message>
    <message>
        <source>XML Files (*.xml)|*.xml||</source>
        <translation>XML-Dateien (*.xml)|*.xml||</translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>&amp;Text Style:</source>
        <translation>&amp;Textstil:</translation>
    </message>
    <message>
        <source>&amp;Dimension Style:</source>
        <translation>&amp;Bemaßungsstil:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>SupportDlg</name>
    <message>
        <source>Support</source>
        <translation>Auflager</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>&amp;Knoten:</translation>
    </message>
    <message>
        <source>Support Stiffness [kN/m] :  -1 = fixed</source>
        <translation>Auflagersteifigkeit [kN/m] :  -1 = starr</translation>
    </message>
    <message>
        <source>&amp;x-displacement:</source>
        <translation>&amp;x-Verschiebung:</translation>
    </message>
    <message>
        <source>&amp;z-displacement:</source>
        <translation>&amp;z-Verschiebung:</translation>
    </message>
    <message>
        <source>&amp;y-y-rotation:</source>
        <translation>&amp;y-y-Verdrehung:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TLoadPage</name>
    <message>
        <source>Temperature Load</source>
        <translation>Temperaturlast</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Stab&amp;element:</translation>
    </message>
    <message>
        <source>&amp;Top [K]:</source>
        <translation>&amp;Oben [K]:</translation>
    </message>
    <message>
        <source>B&amp;ottom [K]:</source>
        <translation>U&amp;nten [K]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>Text Format</source>
        <translation>Textformat</translation>
    </message>
    <message>
        <source>Text Size (pt):</source>
        <translation>Schriftgröße (pt):</translation>
    </message>
    <message>
        <source>Main Header:</source>
        <translation>Hauptüberschrift:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Table Caption:</source>
        <translation>Tabellentitel:</translation>
    </message>
    <message>
        <source>Table Header:</source>
        <translation>Tabellenkopf:</translation>
    </message>
    <message>
        <source>Table Data:</source>
        <translation>Tabellendaten:</translation>
    </message>
    <message>
        <source>Border Thickness (pt):</source>
        <translation>Rahmenstärke (pt):</translation>
    </message>
    <message>
        <source>Table Border:</source>
        <translation>Tabellenrahmen:</translation>
    </message>
    <message>
        <source>Cell Border:</source>
        <translation>Zellrahmen:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Bildbreite:</translation>
    </message>
    <message>
        <source>Align Header</source>
        <translation>Kopf ausrichten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>center</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Align Data</source>
        <translation>Daten ausrichten</translation>
    </message>
    <message>
        <source>Page Breaks</source>
        <translation>Seitenumbrüche</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>Navigationsbaum</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
</context>
<context>
    <name>TextProp</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Insertion Point:</source>
        <translation>&amp;Einfügepunkt:</translation>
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
        <translation>&amp;Winkel:</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>&amp;Sonderzeichen</translation>
    </message>
    <message>
        <source>&amp;Character Map...</source>
        <translation>&amp;Zeichentabelle...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>TextPropDlg</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Layer:</source>
        <translation>&amp;Layer:</translation>
    </message>
    <message>
        <source>Text &amp;Style:</source>
        <translation>Text&amp;stil:</translation>
    </message>
</context>
<context>
    <name>ThickDlg</name>
    <message>
        <source>Current Line Thickness</source>
        <translation>Aktuelle Linienstärke</translation>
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
        <translation>VONLAYER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ThickDlg2</name>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TimberSectionDlg</name>
    <message>
        <source>Rectangular Timber Section</source>
        <translation>Rechteckiger Holzquerschnitt</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TxtStyleDlg</name>
    <message>
        <source>Text Style</source>
        <translation>Textstil</translation>
    </message>
    <message>
        <source>Current Text Style:</source>
        <translation>Aktueller Textstil:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Farbe &amp;VONLAYER</translation>
    </message>
    <message>
        <source>Text Scale:</source>
        <translation>Textmaßstab:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VLMSettingsDlg</name>
    <message>
        <source>Velmora File Settings</source>
        <translation>Velmora-Dateieinstellungen</translation>
    </message>
    <message>
        <source>Standard Material File:</source>
        <translation>Standard-Materialdatei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Standard Steel
Section File:</source>
        <translation>Standard-Stahl-
profildatei:</translation>
    </message>
    <message>
        <source>Report File:</source>
        <translation>Berichtsdatei:</translation>
    </message>
    <message>
        <source>Corvex File:</source>
        <translation>Corvex-Datei:</translation>
    </message>
    <message>
        <source>Velmora Data File:</source>
        <translation>Velmora-Datendatei:</translation>
    </message>
    <message>
        <source>Vrml Browser:</source>
        <translation>VRML-Betrachter:</translation>
    </message>
    <message>
        <source>Velmora:</source>
        <translation>Velmora:</translation>
    </message>
    <message>
        <source>RC Design File:</source>
        <translation>Stahlbeton-Bemessungsdatei:</translation>
    </message>
    <message>
        <source>Image Files:</source>
        <translation>Bilddateien:</translation>
    </message>
    <message>
        <source>Html Browser:</source>
        <translation>HTML-Browser:</translation>
    </message>
    <message>
        <source>Help Browser:</source>
        <translation>Hilfe-Browser:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VelmoraDrawSetting</name>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Draw all elements &amp;underlined</source>
        <translation>Alle Elemente &amp;unterstrichen zeichnen</translation>
    </message>
    <message>
        <source>Annotate elements with name</source>
        <translation>Elemente mit Namen beschriften</translation>
    </message>
    <message>
        <source>Annotate elements with material</source>
        <translation>Elemente mit Material beschriften</translation>
    </message>
    <message>
        <source>Annotate elements with section</source>
        <translation>Elemente mit Querschnitt beschriften</translation>
    </message>
    <message>
        <source>Annotate &amp;nodes</source>
        <translation>&amp;Knoten beschriften</translation>
    </message>
    <message>
        <source>Annotate forces</source>
        <translation>Kräfte beschriften</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>N, Nm</source>
        <translation>N, Nm</translation>
    </message>
    <message>
        <source>&amp;Hinge size [mm]:</source>
        <translation>&amp;Gelenkgröße [mm]:</translation>
    </message>
    <message>
        <source>&amp;Force size [mm]:</source>
        <translation>Kra&amp;ftpfeilgröße [mm]:</translation>
    </message>
    <message>
        <source>F. distance [mm]:</source>
        <translation>Kraftabstand [mm]:</translation>
    </message>
    <message>
        <source>Deflection &amp;scale:</source>
        <translation>&amp;Maßstab der Biegelinie:</translation>
    </message>
    <message>
        <source>Diagram scale [mm/100 units]:</source>
        <translation>Maßstab der Verläufe [mm/100 Einheiten]:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Nachkommastellen:</translation>
    </message>
    <message>
        <source>Annotate diagrams at specific points</source>
        <translation>Verläufe an bestimmten Punkten beschriften</translation>
    </message>
    <message>
        <source>Annotate diagrams at all points</source>
        <translation>Verläufe an allen Punkten beschriften</translation>
    </message>
    <message>
        <source>Do NOT annotate diagrams</source>
        <translation>Verläufe NICHT beschriften</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>Schraffiert</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>About Velmora</source>
        <translation>Info über Velmora</translation>
    </message>
    <message>
        <source>Structural analysis and design of plane frames</source>
        <translation>Berechnung und Bemessung ebener Stabtragwerke</translation>
    </message>
    <message>
        <source>Developed and made by OrvaneSoftware</source>
        <translation>Entwickelt und hergestellt von OrvaneSoftware</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Shrink</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Vergrößern</translation>
    </message>
</context>
</TS>
