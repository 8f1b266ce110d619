<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>AnalysisSettingsDlg</name>
    <message>
        <source>Analysis Settings</source>
        <translation>Podešavanja proračuna</translation>
    </message>
    <message>
        <source>Second Order &amp;Analysis</source>
        <translation>&amp;Teorija drugog reda</translation>
    </message>
    <message>
        <source>&amp;Neglect Shear Deformations</source>
        <translation>&amp;Zanemari smičuće deformacije</translation>
    </message>
    <message>
        <source>Activate &amp;Self-Weight Load</source>
        <translation>Aktiviraj &amp;opterećenje od sopstvene težine</translation>
    </message>
    <message>
        <source>&amp;Check for Truss Nodes</source>
        <translation>&amp;Provera čvorova rešetke</translation>
    </message>
    <message>
        <source>Node Snap:</source>
        <translation>Hvatanje čvora:</translation>
    </message>
    <message>
        <source>Diagram Points:</source>
        <translation>Tačke dijagrama:</translation>
    </message>
    <message>
        <source>Analysis is cancelled if a node displacement is larger than [m] </source>
        <translation>Proračun se prekida ako je pomeranje čvora veće od [m] </translation>
    </message>
    <message>
        <source>or a rotation is larger than [rad] </source>
        <translation>ili je rotacija veća od [rad] </translation>
    </message>
    <message>
        <source>Matrix checks</source>
        <translation>Provera matrice</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ArcPage</name>
    <message>
        <source>Arc</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centar:</translation>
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
        <translation>&amp;Poluprečnik:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Prečnik:</translation>
    </message>
    <message>
        <source>Start Angle:</source>
        <translation>Početni ugao:</translation>
    </message>
    <message>
        <source>End Angle:</source>
        <translation>Krajnji ugao:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>ArrayDlg</name>
    <message>
        <source>Array</source>
        <translation>Niz</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Pravougaoni</translation>
    </message>
    <message>
        <source>Polar</source>
        <translation>Polarni</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Kolone:</translation>
    </message>
    <message>
        <source>Column &amp;Distance:</source>
        <translation>&amp;Razmak kolona:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>R&amp;edovi:</translation>
    </message>
    <message>
        <source>Ro&amp;w Distance:</source>
        <translation>Raz&amp;mak redova:</translation>
    </message>
    <message>
        <source>Center Point:</source>
        <translation>Centar:</translation>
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
        <translation>&amp;Ugao između objekata:</translation>
    </message>
    <message>
        <source>&amp;Number of Objects:</source>
        <translation>&amp;Broj objekata:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>BeamPropDlg</name>
    <message>
        <source>Frame Element</source>
        <translation>Štapni element</translation>
    </message>
    <message>
        <source>&amp;Start Node Coordinates:</source>
        <translation>Koordinate &amp;početnog čvora:</translation>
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
        <translation>Koordinate &amp;krajnjeg čvora:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Aps&amp;olutno</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativno</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polarno</translation>
    </message>
    <message>
        <source>Hinge Definition</source>
        <translation>Definicija zglobova</translation>
    </message>
    <message>
        <source>Start Node:</source>
        <translation>Početni čvor:</translation>
    </message>
    <message>
        <source>End Node:</source>
        <translation>Krajnji čvor:</translation>
    </message>
    <message>
        <source>&amp;Bending Moments:</source>
        <translation>Momenti &amp;savijanja:</translation>
    </message>
    <message>
        <source>A&amp;xial Forces:</source>
        <translation>&amp;Normalne sile:</translation>
    </message>
    <message>
        <source>&amp;Shear Forces:</source>
        <translation>&amp;Transverzalne sile:</translation>
    </message>
    <message>
        <source>Com&amp;p.-Only</source>
        <translation>Samo &amp;pritisak</translation>
    </message>
    <message>
        <source>&amp;Tension-Only</source>
        <translation>Samo &amp;zatezanje</translation>
    </message>
    <message>
        <source>&amp;Truss Element</source>
        <translation>Štap &amp;rešetke</translation>
    </message>
    <message>
        <source>&amp;Results at</source>
        <translation>&amp;Rezultati u</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>tačaka</translation>
    </message>
    <message>
        <source>Additional Results at:</source>
        <translation>Dodatni rezultati u:</translation>
    </message>
    <message>
        <source>Elastic Foundation</source>
        <translation>Elastična podloga</translation>
    </message>
    <message>
        <source>Coefficient of Subgrade [kN/m3]:</source>
        <translation>Koeficijent posteljice [kN/m3]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
</context>
<context>
    <name>BreakDlg</name>
    <message>
        <source>Break</source>
        <translation>Prekid</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Od tačke:</translation>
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
        <translation>&amp;Do tačke:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>ChamferDlg</name>
    <message>
        <source>Chamfer</source>
        <translation>Oborena ivica</translation>
    </message>
    <message>
        <source>&amp;First Chamfer Distance:</source>
        <translation>&amp;Prvo rastojanje oborene ivice:</translation>
    </message>
    <message>
        <source>&amp;Second Chamfer Distance:</source>
        <translation>&amp;Drugo rastojanje oborene ivice:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>CircleDlg</name>
    <message>
        <source>Circle</source>
        <translation>Krug</translation>
    </message>
    <message>
        <source>&amp;Diameter [cm]:</source>
        <translation>&amp;Prečnik [cm]:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>CirclePage</name>
    <message>
        <source>Circle</source>
        <translation>Krug</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centar:</translation>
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
        <translation>&amp;Poluprečnik:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Prečnik:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datoteka</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Uređivanje</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Prikaz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otvori...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Š&amp;tampaj...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Štampa aktivni dokument
Štampaj</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Pravi novi dokument
Nova</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otvara postojeći dokument
Otvori</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Čuva aktivni dokument
Sačuvaj</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Sačuvaj &amp;kao...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Čuva aktivni dokument pod novim imenom
Sačuvaj kao</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Menja štampač i opcije štampanja
Podešavanje štampača</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Prikazuje cele stranice
Pregled pre štampe</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Nedavna datoteka</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otvara ovaj dokument</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zatvara program; pita da li treba sačuvati dokumente
Izlaz</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Opoziva poslednju radnju
Opozovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ise&amp;ci</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Iseca izbor i stavlja ga u ostavu
Iseci</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Umeće sadržaj ostave
Nalepi</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Traka s alatkama</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Prikazuje ili skriva traku s alatkama
Traka s alatkama</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusna traka</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Prikazuje ili skriva statusnu traku
Statusna traka</translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation>&amp;O programu Velmora...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Prikazuje podatke o programu, broj verzije i autorska prava
O programu</translation>
    </message>
    <message>
        <source>Insert...</source>
        <translation>Umetni...</translation>
    </message>
    <message>
        <source>Insert the drawing of another document
Insert</source>
        <translation>Umeće crtež drugog dokumenta
Umetni</translation>
    </message>
    <message>
        <source>DxfIn...</source>
        <translation>DXF uvoz...</translation>
    </message>
    <message>
        <source>Import a dxf file
DxfIn</source>
        <translation>Uvozi DXF datoteku
DXF uvoz</translation>
    </message>
    <message>
        <source>DxfOut...</source>
        <translation>DXF izvoz...</translation>
    </message>
    <message>
        <source>Export the drawing as a dxf file
DxfOut</source>
        <translation>Izvozi crtež kao DXF datoteku
DXF izvoz</translation>
    </message>
    <message>
        <source>Save as XML</source>
        <translation>Sačuvaj kao XML</translation>
    </message>
    <message>
        <source>Export the structural model as an XML file
Save as XML</source>
        <translation>Izvozi model konstrukcije kao XML datoteku
Sačuvaj kao XML</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Quick Print</source>
        <translation>Štampa aktivni dokument bez dijaloga za štampanje
Brzo štampanje</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Pregled pre štampe...</translation>
    </message>
    <message>
        <source>Print Set&amp;up...</source>
        <translation>Podešavanje š&amp;tampača...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Podešavanje stranice...</translation>
    </message>
    <message>
        <source>Set the page layout, the scale and the title block
Page Setup</source>
        <translation>Podešava izgled stranice, razmeru i zaglavlje crteža
Podešavanje stranice</translation>
    </message>
    <message>
        <source>Project &amp;Information...</source>
        <translation>&amp;Podaci o projektu...</translation>
    </message>
    <message>
        <source>Enter the texts of the title block and the report
Project Information</source>
        <translation>Unosi tekstove zaglavlja crteža i izveštaja
Podaci o projektu</translation>
    </message>
    <message>
        <source>&amp;Copy (Clipboard)</source>
        <translation>&amp;Kopiraj (ostava)</translation>
    </message>
    <message>
        <source>Copy the picture of the drawing to the Clipboard
Copy</source>
        <translation>Kopira sliku crteža u ostavu
Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Uredi...</translation>
    </message>
    <message>
        <source>Edit the properties of the selected object
Edit</source>
        <translation>Uređuje svojstva izabranog objekta
Uredi</translation>
    </message>
    <message>
        <source>Edit &amp;Properties...</source>
        <translation>Uredi &amp;svojstva...</translation>
    </message>
    <message>
        <source>Edit the layer and line properties of the selected objects
Edit Properties</source>
        <translation>Uređuje sloj i svojstva linija izabranih objekata
Uredi svojstva</translation>
    </message>
    <message>
        <source>Select and Edit...</source>
        <translation>Izaberi i uredi...</translation>
    </message>
    <message>
        <source>Select an object of the drawing and edit it
Select and Edit</source>
        <translation>Bira objekat crteža i uređuje ga
Izaberi i uredi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Delete the selected objects
Delete</source>
        <translation>Briše izabrane objekte
Obriši</translation>
    </message>
    <message>
        <source>E&amp;xplode</source>
        <translation>&amp;Rastavi</translation>
    </message>
    <message>
        <source>Break the selected objects into lines
Explode</source>
        <translation>Rastavlja izabrane objekte na linije
Rastavi</translation>
    </message>
    <message>
        <source>Select One by One</source>
        <translation>Biraj pojedinačno</translation>
    </message>
    <message>
        <source>Select objects one by one
Select One by One</source>
        <translation>Bira objekte jedan po jedan
Biraj pojedinačno</translation>
    </message>
    <message>
        <source>Select with a Window</source>
        <translation>Biraj prozorom</translation>
    </message>
    <message>
        <source>Select objects within or crossing a window
Select with a window</source>
        <translation>Bira objekte unutar prozora ili one koje prozor preseca
Biraj prozorom</translation>
    </message>
    <message>
        <source>Window Selection Mode</source>
        <translation>Način izbora prozorom</translation>
    </message>
    <message>
        <source>Toggle window selection mode: within or crossing
Window Selection Mode</source>
        <translation>Menja način izbora prozorom: unutar ili presecanjem
Način izbora prozorom</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Prevlačenje</translation>
    </message>
    <message>
        <source>Drag the selected objects with the mouse
Drag</source>
        <translation>Prevlači izabrane objekte mišem
Prevlačenje</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Izaberi &amp;sve</translation>
    </message>
    <message>
        <source>Select every object of the drawing
Select All</source>
        <translation>Bira sve objekte crteža
Izaberi sve</translation>
    </message>
    <message>
        <source>Deselec&amp;t All</source>
        <translation>&amp;Poništi izbor</translation>
    </message>
    <message>
        <source>Deselect every object
Deselect All</source>
        <translation>Poništava izbor svih objekata
Poništi izbor</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>&amp;Obrni izbor</translation>
    </message>
    <message>
        <source>Select the unselected objects and deselect the others
Invert Selection</source>
        <translation>Bira neizabrane objekte i poništava izbor ostalih
Obrni izbor</translation>
    </message>
    <message>
        <source>Select all &amp;Frame Elements</source>
        <translation>Izaberi sve š&amp;tapne elemente</translation>
    </message>
    <message>
        <source>Select every frame element
Select Frame Elements</source>
        <translation>Bira sve štapne elemente
Izaberi štapne elemente</translation>
    </message>
    <message>
        <source>&amp;Move...</source>
        <translation>&amp;Premesti...</translation>
    </message>
    <message>
        <source>Move the selected objects
Move</source>
        <translation>Premešta izabrane objekte
Premesti</translation>
    </message>
    <message>
        <source>&amp;Copy...</source>
        <translation>&amp;Kopiraj...</translation>
    </message>
    <message>
        <source>Copy the selected objects
Copy Objects</source>
        <translation>Kopira izabrane objekte
Kopiraj objekte</translation>
    </message>
    <message>
        <source>&amp;Rotate...</source>
        <translation>&amp;Rotiraj...</translation>
    </message>
    <message>
        <source>Rotate the selected objects
Rotate</source>
        <translation>Rotira izabrane objekte
Rotiraj</translation>
    </message>
    <message>
        <source>&amp;Scale...</source>
        <translation>&amp;Skaliraj...</translation>
    </message>
    <message>
        <source>Scale the selected objects
Scale</source>
        <translation>Skalira izabrane objekte
Skaliraj</translation>
    </message>
    <message>
        <source>M&amp;irror...</source>
        <translation>Pres&amp;likaj...</translation>
    </message>
    <message>
        <source>Mirror the selected objects
Mirror</source>
        <translation>Preslikava izabrane objekte
Preslikaj</translation>
    </message>
    <message>
        <source>Offset...</source>
        <translation>Paralelni pomak...</translation>
    </message>
    <message>
        <source>Draw a parallel copy of the selected object
Offset</source>
        <translation>Crta paralelnu kopiju izabranog objekta
Paralelni pomak</translation>
    </message>
    <message>
        <source>Array...</source>
        <translation>Niz...</translation>
    </message>
    <message>
        <source>Copy the selected objects in rows and columns or around a centre
Array</source>
        <translation>Kopira izabrane objekte u redove i kolone ili oko centra
Niz</translation>
    </message>
    <message>
        <source>&amp;Break...</source>
        <translation>Pre&amp;kini...</translation>
    </message>
    <message>
        <source>Break the selected object between two points
Break</source>
        <translation>Prekida izabrani objekat između dve tačke
Prekini</translation>
    </message>
    <message>
        <source>&amp;Extend</source>
        <translation>Pro&amp;duži</translation>
    </message>
    <message>
        <source>Extend the first picked object to the second
Extend</source>
        <translation>Produžava prvi izabrani objekat do drugog
Produži</translation>
    </message>
    <message>
        <source>&amp;Trim</source>
        <translation>&amp;Odseci</translation>
    </message>
    <message>
        <source>Trim the second picked object at the first
Trim</source>
        <translation>Odseca drugi izabrani objekat na prvom
Odseci</translation>
    </message>
    <message>
        <source>Chamfer...</source>
        <translation>Oborena ivica...</translation>
    </message>
    <message>
        <source>Join two lines with a chamfer
Chamfer</source>
        <translation>Spaja dve linije oborenom ivicom
Oborena ivica</translation>
    </message>
    <message>
        <source>&amp;Fillet...</source>
        <translation>&amp;Zaobli...</translation>
    </message>
    <message>
        <source>Join two lines with an arc
Fillet</source>
        <translation>Spaja dve linije lukom
Zaobli</translation>
    </message>
    <message>
        <source>&amp;Measure Distance...</source>
        <translation>&amp;Izmeri rastojanje...</translation>
    </message>
    <message>
        <source>Measure the distance and angle between two points
Measure</source>
        <translation>Meri rastojanje i ugao između dve tačke
Izmeri</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Levo</translation>
    </message>
    <message>
        <source>Align the selected texts on the left
Align Left</source>
        <translation>Poravnava izabrane tekstove ulevo
Poravnaj levo</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Dole</translation>
    </message>
    <message>
        <source>Align the selected texts at the bottom
Align Bottom</source>
        <translation>Poravnava izabrane tekstove po donjoj ivici
Poravnaj dole</translation>
    </message>
    <message>
        <source>&amp;Centered Text </source>
        <translation>&amp;Centriran tekst </translation>
    </message>
    <message>
        <source>Put the text of the selected dimensions back on the dimension line
Centered Text</source>
        <translation>Vraća tekst izabranih kota na kotnu liniju
Centriran tekst</translation>
    </message>
    <message>
        <source>&amp;Automatic Text</source>
        <translation>&amp;Automatski tekst</translation>
    </message>
    <message>
        <source>Show the measured value of the selected dimensions
Automatic Text</source>
        <translation>Prikazuje izmerenu vrednost izabranih kota
Automatski tekst</translation>
    </message>
    <message>
        <source>&amp;Line...</source>
        <translation>&amp;Linija...</translation>
    </message>
    <message>
        <source>Draw lines
Line</source>
        <translation>Crta linije
Linija</translation>
    </message>
    <message>
        <source>Polyline...</source>
        <translation>Polilinija...</translation>
    </message>
    <message>
        <source>Draw a polyline
Polyline</source>
        <translation>Crta poliliniju
Polilinija</translation>
    </message>
    <message>
        <source>&amp;Point...</source>
        <translation>&amp;Tačka...</translation>
    </message>
    <message>
        <source>Draw points
Point</source>
        <translation>Crta tačke
Tačka</translation>
    </message>
    <message>
        <source>&amp;Text...</source>
        <translation>&amp;Tekst...</translation>
    </message>
    <message>
        <source>Write a text
Text</source>
        <translation>Piše tekst
Tekst</translation>
    </message>
    <message>
        <source>&amp;Circle...</source>
        <translation>&amp;Krug...</translation>
    </message>
    <message>
        <source>Draw circles
Circle</source>
        <translation>Crta krugove
Krug</translation>
    </message>
    <message>
        <source>&amp;Arc...</source>
        <translation>&amp;Luk...</translation>
    </message>
    <message>
        <source>Draw arcs
Arc</source>
        <translation>Crta lukove
Luk</translation>
    </message>
    <message>
        <source>Linear &amp;Dimension...</source>
        <translation>Linearna &amp;kota...</translation>
    </message>
    <message>
        <source>Dimension a distance
Linear Dimension</source>
        <translation>Kotira rastojanje
Linearna kota</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Pravougaonik...</translation>
    </message>
    <message>
        <source>Draw rectangles
Rectangle</source>
        <translation>Crta pravougaonike
Pravougaonik</translation>
    </message>
    <message>
        <source>&amp;Graph...</source>
        <translation>&amp;Dijagram...</translation>
    </message>
    <message>
        <source>Create a graph
Graph</source>
        <translation>Pravi dijagram
Dijagram</translation>
    </message>
    <message>
        <source>Automatic Dimension</source>
        <translation>Automatsko kotiranje</translation>
    </message>
    <message>
        <source>Dimension the frame automatically
Automatic Dimension</source>
        <translation>Automatski kotira konstrukciju
Automatsko kotiranje</translation>
    </message>
    <message>
        <source>Show or hide the file toolbar
File Toolbar</source>
        <translation>Prikazuje ili skriva traku datoteke
Traka datoteke</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Crtanje</translation>
    </message>
    <message>
        <source>Show or hide the draw toolbar
Draw Toolbar</source>
        <translation>Prikazuje ili skriva traku crtanja
Traka crtanja</translation>
    </message>
    <message>
        <source>Drawing &amp;Aids</source>
        <translation>&amp;Pomoćna sredstva</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the drawing aids
Drawing Aids Toolbar</source>
        <translation>Prikazuje ili skriva traku pomoćnih sredstava za crtanje
Traka pomoćnih sredstava</translation>
    </message>
    <message>
        <source>Show or hide the edit toolbar
Edit Toolbar</source>
        <translation>Prikazuje ili skriva traku uređivanja
Traka uređivanja</translation>
    </message>
    <message>
        <source>Extended Edit</source>
        <translation>Prošireno uređivanje</translation>
    </message>
    <message>
        <source>Show or hide the extended edit toolbar
Extended Edit Toolbar</source>
        <translation>Prikazuje ili skriva traku proširenog uređivanja
Traka proširenog uređivanja</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zumiranje</translation>
    </message>
    <message>
        <source>Show or hide the zoom toolbar and the zoom bar
Zoom Toolbar</source>
        <translation>Prikazuje ili skriva traku za zumiranje i polje razmere
Traka za zumiranje</translation>
    </message>
    <message>
        <source>&amp;Current Properties</source>
        <translation>&amp;Trenutna svojstva</translation>
    </message>
    <message>
        <source>Show or hide the toolbar of the current properties
Properties Toolbar</source>
        <translation>Prikazuje ili skriva traku trenutnih svojstava
Traka svojstava</translation>
    </message>
    <message>
        <source>&amp;Model</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>Show or hide the structural model toolbar
Model Toolbar</source>
        <translation>Prikazuje ili skriva traku modela konstrukcije
Traka modela</translation>
    </message>
    <message>
        <source>Dialog Bar</source>
        <translation>Traka rezultata</translation>
    </message>
    <message>
        <source>Show or hide the result bar
Result Bar</source>
        <translation>Prikazuje ili skriva traku rezultata
Traka rezultata</translation>
    </message>
    <message>
        <source>Structural Analysis</source>
        <translation>Proračun konstrukcije</translation>
    </message>
    <message>
        <source>Show the bars for structural analysis
Structural Analysis</source>
        <translation>Prikazuje trake za proračun konstrukcije
Proračun konstrukcije</translation>
    </message>
    <message>
        <source>ISO Drawings</source>
        <translation>ISO crteži</translation>
    </message>
    <message>
        <source>Show the bars for drawing
ISO Drawings</source>
        <translation>Prikazuje trake za crtanje
ISO crteži</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Sve</translation>
    </message>
    <message>
        <source>Show the whole drawing
Zoom All</source>
        <translation>Prikazuje ceo crtež
Zumiraj sve</translation>
    </message>
    <message>
        <source>Extents</source>
        <translation>Granice</translation>
    </message>
    <message>
        <source>Show the drawing limits
Zoom Extents</source>
        <translation>Prikazuje granice crteža
Zumiraj granice</translation>
    </message>
    <message>
        <source>&amp;Enlarge</source>
        <translation>&amp;Uvećaj</translation>
    </message>
    <message>
        <source>Enlarge the drawing
Enlarge</source>
        <translation>Uvećava crtež
Uvećaj</translation>
    </message>
    <message>
        <source>&amp;Shrink</source>
        <translation>U&amp;manji</translation>
    </message>
    <message>
        <source>Shrink the drawing
Shrink</source>
        <translation>Umanjuje crtež
Umanji</translation>
    </message>
    <message>
        <source>to &amp;Scale</source>
        <translation>u &amp;razmeri</translation>
    </message>
    <message>
        <source>Show the drawing at a scale
Zoom to Scale</source>
        <translation>Prikazuje crtež u razmeri
Zumiraj u razmeri</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Prozor</translation>
    </message>
    <message>
        <source>Zoom into a window
Zoom Window</source>
        <translation>Zumira prozor
Zumiraj prozor</translation>
    </message>
    <message>
        <source>&amp;Dynamic</source>
        <translation>&amp;Dinamički</translation>
    </message>
    <message>
        <source>Zoom with a moving window
Dynamic Zoom</source>
        <translation>Zumira pokretnim prozorom
Dinamičko zumiranje</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>P&amp;rethodni</translation>
    </message>
    <message>
        <source>Go back to the zoom before the last one
Zoom Previous</source>
        <translation>Vraća zumiranje pre poslednjeg
Prethodno zumiranje</translation>
    </message>
    <message>
        <source>&amp;Redraw</source>
        <translation>&amp;Ponovo iscrtaj</translation>
    </message>
    <message>
        <source>Redraw the drawing
Redraw</source>
        <translation>Ponovo iscrtava crtež
Ponovo iscrtaj</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderovanje</translation>
    </message>
    <message>
        <source>Displays a rendered model
Render</source>
        <translation>Prikazuje renderovani model
Renderovanje</translation>
    </message>
    <message>
        <source>Model View
Model View</source>
        <translation>Prikaz modela
Prikaz modela</translation>
    </message>
    <message>
        <source>&amp;VRML</source>
        <translation>&amp;VRML</translation>
    </message>
    <message>
        <source>Show the frame in the VRML viewer
VRML</source>
        <translation>Prikazuje konstrukciju u VRML pregledaču
VRML</translation>
    </message>
    <message>
        <source>&amp;Development</source>
        <translation>&amp;Razvijeni izgled</translation>
    </message>
    <message>
        <source>Show or hide the development of a chain of elements
Development</source>
        <translation>Prikazuje ili skriva razvijeni izgled lanca elemenata
Razvijeni izgled</translation>
    </message>
    <message>
        <source>Development...</source>
        <translation>Razvijeni izgled...</translation>
    </message>
    <message>
        <source>Choose the elements and results of the development
Development Settings</source>
        <translation>Bira elemente i rezultate razvijenog izgleda
Podešavanja razvijenog izgleda</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mreža</translation>
    </message>
    <message>
        <source>Grid: On/Off
Grid</source>
        <translation>Mreža: uključeno/isključeno
Mreža</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Zraci</translation>
    </message>
    <message>
        <source>Use rays to draw the grid
Rays</source>
        <translation>Crta mrežu zracima
Zraci</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Hvatanje</translation>
    </message>
    <message>
        <source>Snap: On/Off
Snap</source>
        <translation>Hvatanje: uključeno/isključeno
Hvatanje</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Hvatanje ručica</translation>
    </message>
    <message>
        <source>Snap to Grips: On/Off
Snap to Grips</source>
        <translation>Hvatanje ručica: uključeno/isključeno
Hvatanje ručica</translation>
    </message>
    <message>
        <source>&amp;Endpoint</source>
        <translation>&amp;Krajnja tačka</translation>
    </message>
    <message>
        <source>Snap to endpoint
Endpoint</source>
        <translation>Hvata krajnju tačku
Krajnja tačka</translation>
    </message>
    <message>
        <source>&amp;Midpoint</source>
        <translation>&amp;Sredina</translation>
    </message>
    <message>
        <source>Snap to midpoint
Midpoint</source>
        <translation>Hvata sredinu
Sredina</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Centar</translation>
    </message>
    <message>
        <source>Snap to center
Center</source>
        <translation>Hvata centar
Centar</translation>
    </message>
    <message>
        <source>&amp;Node</source>
        <translation>Č&amp;vor</translation>
    </message>
    <message>
        <source>Snap to node
Snap Node</source>
        <translation>Hvata čvor
Hvatanje čvora</translation>
    </message>
    <message>
        <source>&amp;Quadrant</source>
        <translation>&amp;Kvadrant</translation>
    </message>
    <message>
        <source>Snap to quadrant+
Quadrant+</source>
        <translation>Hvata kvadrant
Kvadrant+</translation>
    </message>
    <message>
        <source>&amp;Intersection</source>
        <translation>&amp;Presečna tačka</translation>
    </message>
    <message>
        <source>Snap to intersection
Intersection</source>
        <translation>Hvata presečnu tačku
Presečna tačka</translation>
    </message>
    <message>
        <source>In&amp;sertion Point</source>
        <translation>&amp;Tačka umetanja</translation>
    </message>
    <message>
        <source>Snap to insertion point
Insertion Point</source>
        <translation>Hvata tačku umetanja
Tačka umetanja</translation>
    </message>
    <message>
        <source>&amp;Perpendicular</source>
        <translation>&amp;Normala</translation>
    </message>
    <message>
        <source>Snap perpendicular
Perpendicular</source>
        <translation>Hvata podnožje normale
Normala</translation>
    </message>
    <message>
        <source>&amp;Tangent</source>
        <translation>&amp;Tangenta</translation>
    </message>
    <message>
        <source>Snap to tangent
Tangent</source>
        <translation>Hvata dodirnu tačku tangente
Tangenta</translation>
    </message>
    <message>
        <source>Ne&amp;arest</source>
        <translation>&amp;Najbliža tačka</translation>
    </message>
    <message>
        <source>Snap to nearest point
Nearest</source>
        <translation>Hvata najbližu tačku
Najbliža tačka</translation>
    </message>
    <message>
        <source>&amp;User Coordinate System...</source>
        <translation>&amp;Korisnički koordinatni sistem...</translation>
    </message>
    <message>
        <source>Set the user coordinate system
UCS</source>
        <translation>Postavlja korisnički koordinatni sistem
KKS</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Koordinatni početak</translation>
    </message>
    <message>
        <source>Set origin of drawing
Origin</source>
        <translation>Postavlja koordinatni početak crteža
Koordinatni početak</translation>
    </message>
    <message>
        <source>&amp;Layer...</source>
        <translation>&amp;Sloj...</translation>
    </message>
    <message>
        <source>Manage the layers
Layer</source>
        <translation>Upravlja slojevima
Sloj</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Boja...</translation>
    </message>
    <message>
        <source>Choose the current colour
Color</source>
        <translation>Bira trenutnu boju
Boja</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Boja &amp;PO SLOJU</translation>
    </message>
    <message>
        <source>Draw in the colour of the layer
Color BYLAYER</source>
        <translation>Crta bojom sloja
Boja PO SLOJU</translation>
    </message>
    <message>
        <source>Line Type...</source>
        <translation>Tip linije...</translation>
    </message>
    <message>
        <source>Choose the current line type
Line Type</source>
        <translation>Bira trenutni tip linije
Tip linije</translation>
    </message>
    <message>
        <source>Line Thickness...</source>
        <translation>Debljina linije...</translation>
    </message>
    <message>
        <source>Choose the current line thickness
Line Thickness</source>
        <translation>Bira trenutnu debljinu linije
Debljina linije</translation>
    </message>
    <message>
        <source>Text &amp;Style...</source>
        <translation>Stil &amp;teksta...</translation>
    </message>
    <message>
        <source>Manage the text styles
Text Style</source>
        <translation>Upravlja stilovima teksta
Stil teksta</translation>
    </message>
    <message>
        <source>Dimension Style...</source>
        <translation>Stil kote...</translation>
    </message>
    <message>
        <source>Manage the dimension styles
Dimension Style</source>
        <translation>Upravlja stilovima kota
Stil kote</translation>
    </message>
    <message>
        <source>&amp;Sizes...</source>
        <translation>&amp;Veličine...</translation>
    </message>
    <message>
        <source>Set the point size and the line-type factor
Sizes</source>
        <translation>Postavlja veličinu tačke i faktor tipa linije
Veličine</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Boja pozadine</translation>
    </message>
    <message>
        <source>Background Color
Choose Background Color</source>
        <translation>Boja pozadine
Izaberi boju pozadine</translation>
    </message>
    <message>
        <source>&amp;Frame Elements...</source>
        <translation>Š&amp;tapni elementi...</translation>
    </message>
    <message>
        <source>Enter and edit frame elements
Frame Elements</source>
        <translation>Unosi i uređuje štapne elemente
Štapni elementi</translation>
    </message>
    <message>
        <source>&amp;Supports...</source>
        <translation>&amp;Oslonci...</translation>
    </message>
    <message>
        <source>Enter and edit supports
Supports</source>
        <translation>Unosi i uređuje oslonce
Oslonci</translation>
    </message>
    <message>
        <source>Load Cases...</source>
        <translation>Slučajevi opterećenja...</translation>
    </message>
    <message>
        <source>Manage the load cases
Load Cases</source>
        <translation>Upravlja slučajevima opterećenja
Slučajevi opterećenja</translation>
    </message>
    <message>
        <source>&amp;Node Loads...</source>
        <translation>Č&amp;vorna opterećenja...</translation>
    </message>
    <message>
        <source>Enter node loads and settlements
Node Loads</source>
        <translation>Unosi čvorna opterećenja i sleganja
Čvorna opterećenja</translation>
    </message>
    <message>
        <source>&amp;Concentrated Loads...</source>
        <translation>&amp;Koncentrisana opterećenja...</translation>
    </message>
    <message>
        <source>Enter concentrated loads on elements
Concentrated Loads</source>
        <translation>Unosi koncentrisana opterećenja na elementima
Koncentrisana opterećenja</translation>
    </message>
    <message>
        <source>&amp;Distributed Loads...</source>
        <translation>&amp;Raspodeljena opterećenja...</translation>
    </message>
    <message>
        <source>Enter distributed loads on elements
Distributed Loads</source>
        <translation>Unosi raspodeljena opterećenja na elementima
Raspodeljena opterećenja</translation>
    </message>
    <message>
        <source>&amp;Temperature Loads...</source>
        <translation>&amp;Temperaturna opterećenja...</translation>
    </message>
    <message>
        <source>Enter temperature loads on elements
Temperature Loads</source>
        <translation>Unosi temperaturna opterećenja na elementima
Temperaturna opterećenja</translation>
    </message>
    <message>
        <source>&amp;Imperfections...</source>
        <translation>&amp;Imperfekcije...</translation>
    </message>
    <message>
        <source>Enter imperfections of elements
Imperfections</source>
        <translation>Unosi imperfekcije elemenata
Imperfekcije</translation>
    </message>
    <message>
        <source>Load Combinations...</source>
        <translation>Kombinacije opterećenja...</translation>
    </message>
    <message>
        <source>Manage the load combinations
Load Combinations</source>
        <translation>Upravlja kombinacijama opterećenja
Kombinacije opterećenja</translation>
    </message>
    <message>
        <source>Structural Response...</source>
        <translation>Odgovor konstrukcije...</translation>
    </message>
    <message>
        <source>Calculate and show the structural response
Structural Response</source>
        <translation>Računa i prikazuje odgovor konstrukcije
Odgovor konstrukcije</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Proračunaj</translation>
    </message>
    <message>
        <source>Analyse the frame and build the result diagrams
Calculate</source>
        <translation>Proračunava konstrukciju i pravi dijagrame rezultata
Proračunaj</translation>
    </message>
    <message>
        <source>Discard the results
Discard Results</source>
        <translation>Odbacuje rezultate
Odbaci rezultate</translation>
    </message>
    <message>
        <source>Delete Results</source>
        <translation>Obriši rezultate</translation>
    </message>
    <message>
        <source>Delete the results and their diagrams
Delete Results</source>
        <translation>Briše rezultate i njihove dijagrame
Obriši rezultate</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Izveštaj</translation>
    </message>
    <message>
        <source>Write the calculation report and show it
Report</source>
        <translation>Piše izveštaj o proračunu i prikazuje ga
Izveštaj</translation>
    </message>
    <message>
        <source>&amp;Report...</source>
        <translation>Iz&amp;veštaj...</translation>
    </message>
    <message>
        <source>Choose the contents and the format of the report
Report Settings</source>
        <translation>Bira sadržaj i format izveštaja
Podešavanja izveštaja</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protokol</translation>
    </message>
    <message>
        <source>Displays protocol / results in text format
Protocol</source>
        <translation>Prikazuje protokol / rezultate u tekstualnom obliku
Protokol</translation>
    </message>
    <message>
        <source>Create Layers</source>
        <translation>Napravi slojeve</translation>
    </message>
    <message>
        <source>Create layers for Velmora
Velmora Layers</source>
        <translation>Pravi slojeve za Velmora
Velmora slojevi</translation>
    </message>
    <message>
        <source>&amp;View...</source>
        <translation>&amp;Prikaz...</translation>
    </message>
    <message>
        <source>Set the display options of the view
View Settings</source>
        <translation>Postavlja opcije prikaza
Podešavanja prikaza</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Crtež...</translation>
    </message>
    <message>
        <source>Set the display of the structural drawing
Drawing Settings</source>
        <translation>Postavlja prikaz crteža konstrukcije
Podešavanja crteža</translation>
    </message>
    <message>
        <source>Grid, Snap, and Grip Settings
Settings</source>
        <translation>Podešavanja mreže, hvatanja i ručica
Podešavanja</translation>
    </message>
    <message>
        <source>Files...</source>
        <translation>Datoteke...</translation>
    </message>
    <message>
        <source>Set the data files and the viewer programs
File Settings</source>
        <translation>Postavlja datoteke podataka i programe za prikaz
Podešavanja datoteka</translation>
    </message>
    <message>
        <source>&amp;Analysis...</source>
        <translation>P&amp;roračun...</translation>
    </message>
    <message>
        <source>Set the options of the analysis
Analysis Settings</source>
        <translation>Postavlja opcije proračuna
Podešavanja proračuna</translation>
    </message>
    <message>
        <source>&amp;Design...</source>
        <translation>&amp;Dimenzionisanje...</translation>
    </message>
    <message>
        <source>Set the design code and its factors
Design Settings</source>
        <translation>Postavlja propis za dimenzionisanje i njegove koeficijente
Podešavanja dimenzionisanja</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemački</translation>
    </message>
    <message>
        <source>Restart the program in German
German</source>
        <translation>Ponovo pokreće program na nemačkom
Nemački</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engleski</translation>
    </message>
    <message>
        <source>Restart the program in English
English</source>
        <translation>Ponovo pokreće program na engleskom
Engleski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Restart the program in Serbian
Serbian</source>
        <translation>Ponovo pokreće program na srpskom
Srpski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kineski</translation>
    </message>
    <message>
        <source>Restart the program in Chinese
Chinese</source>
        <translation>Ponovo pokreće program na kineskom
Kineski</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italijanski</translation>
    </message>
    <message>
        <source>Restart the program in Italian
Italian</source>
        <translation>Ponovo pokreće program na italijanskom
Italijanski</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sadržaj</translation>
    </message>
    <message>
        <source>Show the help of the program
Help Contents</source>
        <translation>Prikazuje pomoć programa
Sadržaj pomoći</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Prelazi na sledeće okno prozora
Sledeće okno</translation>
    </message>
    <message>
        <source>Import / Export</source>
        <translation>Uvoz / izvoz</translation>
    </message>
    <message>
        <source>Selec&amp;t</source>
        <translation>&amp;Izbor</translation>
    </message>
    <message>
        <source>Te&amp;xt</source>
        <translation>Te&amp;kst</translation>
    </message>
    <message>
        <source>Dime&amp;nsion</source>
        <translation>Ko&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Trake s alatkama</translation>
    </message>
    <message>
        <source>Object &amp;Snap</source>
        <translation>Hvatanje &amp;objekata</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>&amp;Svojstva</translation>
    </message>
    <message>
        <source>&amp;Structure</source>
        <translation>&amp;Konstrukcija</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>P&amp;odešavanja</translation>
    </message>
    <message>
        <source>GUI Language</source>
        <translation>Jezik interfejsa</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Trake</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignDlg</name>
    <message>
        <source>Capacity of Rectangular Concrete Section</source>
        <translation>Nosivost pravougaonog betonskog preseka</translation>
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
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>ConcreteDesignTDlg</name>
    <message>
        <source>Capacity of Concrete T-Section</source>
        <translation>Nosivost betonskog T-preseka</translation>
    </message>
    <message>
        <source>&amp;Depth:</source>
        <translation>&amp;Visina:</translation>
    </message>
    <message>
        <source>Flange &amp;Width:</source>
        <translation>Širina &amp;ploče:</translation>
    </message>
    <message>
        <source>Web Width:</source>
        <translation>Širina rebra:</translation>
    </message>
    <message>
        <source>Flange Depth:</source>
        <translation>Debljina ploče:</translation>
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
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionDlg</name>
    <message>
        <source>Concrete Section</source>
        <translation>Betonski presek</translation>
    </message>
    <message>
        <source>&amp;Rectangle...</source>
        <translation>&amp;Pravougaonik...</translation>
    </message>
    <message>
        <source>&amp;T-Beam...</source>
        <translation>&amp;T-presek...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionRectDlg</name>
    <message>
        <source>Concrete Section    Rectangle</source>
        <translation>Betonski presek    Pravougaonik</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Visina h:</translation>
    </message>
    <message>
        <source>&amp;Width b:</source>
        <translation>Ši&amp;rina b:</translation>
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
        <translation>Dimenzionisanje &amp;grede</translation>
    </message>
    <message>
        <source>Column Design As1=As2</source>
        <translation>Dimenzionisanje stuba As1=As2</translation>
    </message>
    <message>
        <source>&amp;Model Column</source>
        <translation>&amp;Model-stub</translation>
    </message>
    <message>
        <source>&amp;Sway (unbraced)</source>
        <translation>&amp;Pomerljiv (neukrućen)</translation>
    </message>
    <message>
        <source>Capacity...</source>
        <translation>Nosivost...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ConcreteSectionTBeam</name>
    <message>
        <source>Concrete Section   T-Beam</source>
        <translation>Betonski presek   T-presek</translation>
    </message>
    <message>
        <source>Flange &amp;Width b_eff:</source>
        <translation>Širina &amp;ploče b_eff:</translation>
    </message>
    <message>
        <source>Web Width b_w:</source>
        <translation>Širina rebra b_w:</translation>
    </message>
    <message>
        <source>Flange Height h_f:</source>
        <translation>Debljina ploče h_f:</translation>
    </message>
    <message>
        <source>&amp;Height h:</source>
        <translation>&amp;Visina h:</translation>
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
        <translation>Nosivost...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>CopyDlg</name>
    <message>
        <source>Copy</source>
        <translation>Kopiranje</translation>
    </message>
    <message>
        <source>Move Copies:</source>
        <translation>Pomeri kopije:</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Od tačke:</translation>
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
        <translation>&amp;Do tačke:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Unesite broj.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Unesite broj između %1 i %2.</translation>
    </message>
    <message>
        <source>Please enter a whole number.</source>
        <translation>Unesite ceo broj.</translation>
    </message>
    <message>
        <source>Please enter a whole number between %1 and %2.</source>
        <translation>Unesite ceo broj između %1 i %2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Unesite najviše %1 znakova.</translation>
    </message>
</context>
<context>
    <name>DesignSettings</name>
    <message>
        <source>Design Settings</source>
        <translation>Podešavanja dimenzionisanja</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Anvelope</translation>
    </message>
    <message>
        <source>Using Defined Load Combinations</source>
        <translation>Iz definisanih kombinacija opterećenja</translation>
    </message>
    <message>
        <source>Using Load Cases (Continuous Beam Mode)</source>
        <translation>Iz slučajeva opterećenja (kontinualni nosač)</translation>
    </message>
    <message>
        <source>Check for Static Equilibrium</source>
        <translation>Provera statičke ravnoteže</translation>
    </message>
    <message>
        <source>Partial Safety Factors</source>
        <translation>Parcijalni koeficijenti sigurnosti</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,sup:</source>
        <translation>stalno dejstvo
 γ &amp;G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ &amp;G,inf:</source>
        <translation>stalno dejstvo
 γ &amp;G,inf:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,sup:</source>
        <translation>stalno dejstvo
 γ G,sup:</translation>
    </message>
    <message>
        <source>permanent action
 γ G,inf:</source>
        <translation>stalno dejstvo
 γ G,inf:</translation>
    </message>
    <message>
        <source>imposed action
 γ &amp;Q:</source>
        <translation>promenljivo dejstvo
 γ &amp;Q:</translation>
    </message>
    <message>
        <source> ψ 0:</source>
        <translation> ψ 0:</translation>
    </message>
    <message>
        <source>wind action
 γ &amp;W:</source>
        <translation>vetar
 γ &amp;W:</translation>
    </message>
    <message>
        <source>snow action
 γ &amp;S:</source>
        <translation>sneg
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
        <translation>sleganje
 γ St:</translation>
    </message>
    <message>
        <source>accidental action
 γ &amp;A:</source>
        <translation>incidentno dejstvo
 γ &amp;A:</translation>
    </message>
    <message>
        <source>other action
 γ O:</source>
        <translation>ostala dejstva
 γ O:</translation>
    </message>
    <message>
        <source>quasi-permanent coefficient psi&amp;2:</source>
        <translation>kvazistalni koeficijent psi&amp;2:</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Drvo</translation>
    </message>
    <message>
        <source>kmod</source>
        <translation>kmod</translation>
    </message>
    <message>
        <source>permanent:</source>
        <translation>stalno:</translation>
    </message>
    <message>
        <source>medium-term (imposed):</source>
        <translation>srednjeg trajanja (promenljivo):</translation>
    </message>
    <message>
        <source>short-term (wind, snow):</source>
        <translation>kratkotrajno (vetar, sneg):</translation>
    </message>
    <message>
        <source>γ &amp;Mt:</source>
        <translation>γ &amp;Mt:</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Čelik</translation>
    </message>
    <message>
        <source>Elastic-Elastic</source>
        <translation>Elastično-elastično</translation>
    </message>
    <message>
        <source>Elastic-Plastic</source>
        <translation>Elastično-plastično</translation>
    </message>
    <message>
        <source>γ Ms:</source>
        <translation>γ Ms:</translation>
    </message>
    <message>
        <source>Design Code</source>
        <translation>Propis za dimenzionisanje</translation>
    </message>
    <message>
        <source>Eurocode</source>
        <translation>Evrokod</translation>
    </message>
    <message>
        <source>DIN</source>
        <translation>DIN</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Armirani beton</translation>
    </message>
    <message>
        <source>support and partial fixity reinforcement</source>
        <translation>armatura nad osloncem i za delimično uklještenje</translation>
    </message>
    <message>
        <source>minimum reinforcement percentage</source>
        <translation>minimalni procenat armature</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Sačuvaj kao podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>DevelopmentDlg</name>
    <message>
        <source>Development</source>
        <translation>Razvijeni izgled</translation>
    </message>
    <message>
        <source>All &amp;Frame Elements:</source>
        <translation>Svi š&amp;tapni elementi:</translation>
    </message>
    <message>
        <source>&amp;Development&apos;s Frame Elements:</source>
        <translation>Štapni elementi &amp;razvijenog izgleda:</translation>
    </message>
    <message>
        <source>&amp;Add --&gt;</source>
        <translation>&amp;Dodaj --&gt;</translation>
    </message>
    <message>
        <source>&lt;-- &amp;Remove</source>
        <translation>&lt;-- &amp;Ukloni</translation>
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
        <translation>Normalni + napon od &amp;savijanja ili As</translation>
    </message>
    <message>
        <source>Shear Stress or asw</source>
        <translation>Smičući napon ili asw</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Slučaj opterećenja ili kombinacija:</translation>
    </message>
    <message>
        <source>Diagram Scale</source>
        <translation>Razmera dijagrama</translation>
    </message>
    <message>
        <source>[mm/100 units]:</source>
        <translation>[mm/100 jedinica]:</translation>
    </message>
    <message>
        <source>Decimal Places:</source>
        <translation>Decimalna mesta:</translation>
    </message>
    <message>
        <source>Vertical Distance Between Diagrams [m]:</source>
        <translation>Vertikalno rastojanje dijagrama [m]:</translation>
    </message>
    <message>
        <source>Horizontal Distance Between Diagrams [m]:</source>
        <translation>Horizontalno rastojanje dijagrama [m]:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>DimStyleDlg</name>
    <message>
        <source>Dimension Style</source>
        <translation>Stil kote</translation>
    </message>
    <message>
        <source>Current Dimension Style:</source>
        <translation>Trenutni stil kote:</translation>
    </message>
    <message>
        <source>[mm]</source>
        <translation>[mm]</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nov</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>DispOptionDlg</name>
    <message>
        <source>View Settings</source>
        <translation>Podešavanja prikaza</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikone</translation>
    </message>
    <message>
        <source>Display GCS Icon</source>
        <translation>Prikaži ikonu GKS</translation>
    </message>
    <message>
        <source>GCS Color...</source>
        <translation>Boja GKS...</translation>
    </message>
    <message>
        <source>Display UCS Icon</source>
        <translation>Prikaži ikonu KKS</translation>
    </message>
    <message>
        <source>UCS Color...</source>
        <translation>Boja KKS...</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Mreža</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Uključeno</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Zraci</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Boja...</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Razmak (x / z):</translation>
    </message>
    <message>
        <source>Cross Size:</source>
        <translation>Veličina krstića:</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Hvatanje</translation>
    </message>
    <message>
        <source>Snap to Grips</source>
        <translation>Hvatanje ručica</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Ručice</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veličina:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Najveće rastojanje:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Razmera štampe</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Uklopi</translation>
    </message>
    <message>
        <source>Zoom Adjustment:</source>
        <translation>Korak zumiranja:</translation>
    </message>
    <message>
        <source>Circle Vertices:</source>
        <translation>Temena kruga:</translation>
    </message>
    <message>
        <source>View Color...</source>
        <translation>Boja prikaza...</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>DistributedLoadPage</name>
    <message>
        <source>Distributed Load</source>
        <translation>Raspodeljeno opterećenje</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Štapni &amp;element:</translation>
    </message>
    <message>
        <source>&amp;Full Element Length</source>
        <translation>&amp;Cela dužina elementa</translation>
    </message>
    <message>
        <source>&amp;Distance from Start Node [m]:</source>
        <translation>&amp;Rastojanje od početnog čvora [m]:</translation>
    </message>
    <message>
        <source>&amp;Length [m]:</source>
        <translation>&amp;Dužina [m]:</translation>
    </message>
    <message>
        <source>Left Load
[kN/m]:</source>
        <translation>Opterećenje levo
[kN/m]:</translation>
    </message>
    <message>
        <source>Right Load
[kN/m]:</source>
        <translation>Opterećenje desno
[kN/m]:</translation>
    </message>
    <message>
        <source>&amp;z - direction</source>
        <translation>&amp;z - pravac</translation>
    </message>
    <message>
        <source>&amp;x - direction</source>
        <translation>&amp;x - pravac</translation>
    </message>
    <message>
        <source>Element Global</source>
        <translation>Globalno po elementu</translation>
    </message>
    <message>
        <source>&amp;System Global</source>
        <translation>Globalno po &amp;projekciji</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>DrawForceSettingPage</name>
    <message>
        <source>Drawing</source>
        <translation>Crtež</translation>
    </message>
    <message>
        <source>Annotate &amp;Force</source>
        <translation>Označi &amp;silu</translation>
    </message>
    <message>
        <source>Force &amp;Size [mm]:</source>
        <translation>&amp;Veličina sile [mm]:</translation>
    </message>
    <message>
        <source>F. Distance[mm]:</source>
        <translation>Rastojanje sile[mm]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>DrawSettingPage</name>
    <message>
        <source>Extents</source>
        <translation>Granice</translation>
    </message>
    <message>
        <source>&amp;Lower left corner [m]:</source>
        <translation>&amp;Donji levi ugao [m]:</translation>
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
        <translation>&amp;Gornji desni ugao [m]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>DxfInDlg</name>
    <message>
        <source>DxfIn</source>
        <translation>DXF uvoz</translation>
    </message>
    <message>
        <source>&amp;Scale 1:</source>
        <translation>&amp;Razmera 1:</translation>
    </message>
    <message>
        <source>&amp;Text Scale 1:</source>
        <translation>Razmera &amp;teksta 1:</translation>
    </message>
    <message>
        <source>Color = &amp;Line Thickness</source>
        <translation>Boja = &amp;debljina linije</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>EPointDlg</name>
    <message>
        <source>Edit Node</source>
        <translation>Uređivanje čvora</translation>
    </message>
    <message>
        <source>&amp;Node Coordinates:</source>
        <translation>&amp;Koordinate čvora:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Edit</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>changes</source>
        <translation>izmene</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>EditPolyLinePage</name>
    <message>
        <source>Polyline</source>
        <translation>Polilinija</translation>
    </message>
    <message>
        <source>&amp;Vertices:</source>
        <translation>&amp;Temena:</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Uredi...</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Umetni...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Zatvorena</translation>
    </message>
    <message>
        <source>&amp;Solid</source>
        <translation>&amp;Puna</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>Ši&amp;rafirana</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Sakrij poliliniju</translation>
    </message>
</context>
<context>
    <name>EditScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Razmera</translation>
    </message>
    <message>
        <source>Scale: 1 / </source>
        <translation>Razmera: 1 / </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>EditTextDlg</name>
    <message>
        <source>Edit</source>
        <translation>Uređivanje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
</context>
<context>
    <name>ExtendDlg</name>
    <message>
        <source>Extend / Trim</source>
        <translation>Produži / odseci</translation>
    </message>
    <message>
        <source>&amp;Point near boundary edge:</source>
        <translation>&amp;Tačka blizu granične ivice:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>FilletDlg</name>
    <message>
        <source>Fillet</source>
        <translation>Zaobljenje</translation>
    </message>
    <message>
        <source>&amp;Radius:</source>
        <translation>&amp;Poluprečnik:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>GraphDlg</name>
    <message>
        <source>Graph</source>
        <translation>Dijagram</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>&amp;Početna tačka:</translation>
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
        <translation>&amp;Krajnja tačka:</translation>
    </message>
    <message>
        <source>Graph Data</source>
        <translation>Podaci dijagrama</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Umetni...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Uredi...</translation>
    </message>
    <message>
        <source>De&amp;lete...</source>
        <translation>O&amp;briši...</translation>
    </message>
    <message>
        <source>All Graphs</source>
        <translation>Svi dijagrami</translation>
    </message>
    <message>
        <source>Draw A&amp;xis</source>
        <translation>Crtaj o&amp;su</translation>
    </message>
    <message>
        <source>Annotate graphs at specific points</source>
        <translation>Označi dijagrame u izabranim tačkama</translation>
    </message>
    <message>
        <source>Annotate graphs at all points</source>
        <translation>Označi dijagrame u svim tačkama</translation>
    </message>
    <message>
        <source>Do NOT annotate graphs</source>
        <translation>NE označavaj dijagrame</translation>
    </message>
    <message>
        <source>Draw &amp;Hatching Lines</source>
        <translation>Crtaj linije ši&amp;rafure</translation>
    </message>
    <message>
        <source>This Graph</source>
        <translation>Ovaj dijagram</translation>
    </message>
    <message>
        <source>Draw Positive Data &amp;Upwards</source>
        <translation>Pozitivne vrednosti crtaj na&amp;gore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>GridDlg</name>
    <message>
        <source>Grid and Snap Settings</source>
        <translation>Podešavanja mreže i hvatanja</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Mreža</translation>
    </message>
    <message>
        <source>Spacing (x / z):</source>
        <translation>Razmak (x / z):</translation>
    </message>
    <message>
        <source>S&amp;nap</source>
        <translation>&amp;Hvatanje</translation>
    </message>
    <message>
        <source>Gri&amp;ps</source>
        <translation>&amp;Ručice</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veličina:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Largest Distance:</source>
        <translation>Najveće rastojanje:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ImperfectionPage</name>
    <message>
        <source>Imperfection</source>
        <translation>Imperfekcija</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Štapni &amp;element:</translation>
    </message>
    <message>
        <source>0 means NO inclination / eccentricity</source>
        <translation>0 znači BEZ nagiba / ekscentriciteta</translation>
    </message>
    <message>
        <source>&amp;Inclination:   1  /</source>
        <translation>&amp;Nagib:   1  /</translation>
    </message>
    <message>
        <source>Eccentricity:   L /</source>
        <translation>Ekscentricitet:   L /</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>LayerDlg</name>
    <message>
        <source>Layer</source>
        <translation>Sloj</translation>
    </message>
    <message>
        <source>Current Layer:</source>
        <translation>Trenutni sloj:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nov</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>LineDlg</name>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>&amp;Start Point</source>
        <translation>&amp;Početna tačka</translation>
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
        <translation>&amp;Krajnja tačka</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Dužina:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>U&amp;gao:</translation>
    </message>
    <message>
        <source>Abs&amp;olute</source>
        <translation>Aps&amp;olutno</translation>
    </message>
    <message>
        <source>&amp;Relative</source>
        <translation>&amp;Relativno</translation>
    </message>
    <message>
        <source>&amp;Polar</source>
        <translation>&amp;Polarno</translation>
    </message>
    <message>
        <source>&amp;Closed</source>
        <translation>&amp;Zatvorena</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Puna</translation>
    </message>
    <message>
        <source>&amp;Hatched</source>
        <translation>Ši&amp;rafirana</translation>
    </message>
    <message>
        <source>Hide Polyline</source>
        <translation>Sakrij poliliniju</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>LineProp</name>
    <message>
        <source>Line</source>
        <translation>Linija</translation>
    </message>
    <message>
        <source>&amp;Start Point:</source>
        <translation>&amp;Početna tačka:</translation>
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
        <translation>&amp;Krajnja tačka:</translation>
    </message>
</context>
<context>
    <name>LineTypeDlg</name>
    <message>
        <source>Line Type</source>
        <translation>Tip linije</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>LinearDimensionPg</name>
    <message>
        <source>Linear Dimension</source>
        <translation>Linearna kota</translation>
    </message>
    <message>
        <source>&amp;First Extension Line Origin:</source>
        <translation>Početak &amp;prve pomoćne linije:</translation>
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
        <translation>Početak &amp;druge pomoćne linije:</translation>
    </message>
    <message>
        <source>&amp;Dimension Line Location:</source>
        <translation>Položaj &amp;kotne linije:</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontalno</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertikalno</translation>
    </message>
    <message>
        <source>Aligned</source>
        <translation>Poravnato</translation>
    </message>
    <message>
        <source>&amp;Rotated / Angle:</source>
        <translation>&amp;Rotirano / ugao:</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrirano</translation>
    </message>
    <message>
        <source>&amp;Text Location:</source>
        <translation>Položaj &amp;teksta:</translation>
    </message>
    <message>
        <source>Automatic Text</source>
        <translation>Automatski tekst</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>LoadCaseDlg</name>
    <message>
        <source>Load Case</source>
        <translation>Slučaj opterećenja</translation>
    </message>
    <message>
        <source>Current Load Case:</source>
        <translation>Tekući slučaj opterećenja:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;ovi</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;briši</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>LoadCaseResultPage</name>
    <message>
        <source>Structural Response</source>
        <translation>Odgovor konstrukcije</translation>
    </message>
    <message>
        <source>Load Case or Combination:</source>
        <translation>Slučaj opterećenja ili kombinacija:</translation>
    </message>
    <message>
        <source>System + Loads</source>
        <translation>Sistem + opterećenja</translation>
    </message>
    <message>
        <source>Reactions</source>
        <translation>Reakcije</translation>
    </message>
    <message>
        <source>Deformed Shape</source>
        <translation>Deformisani oblik</translation>
    </message>
    <message>
        <source>Axial Forces Nx</source>
        <translation>Normalne sile Nx</translation>
    </message>
    <message>
        <source>Shear Forces Vz</source>
        <translation>Transverzalne sile Vz</translation>
    </message>
    <message>
        <source>Bending Moments Myy</source>
        <translation>Momenti savijanja Myy</translation>
    </message>
    <message>
        <source>Element Deflections dz</source>
        <translation>Ugibi elemenata dz</translation>
    </message>
    <message>
        <source>Element Deflections dx</source>
        <translation>Ugibi elemenata dx</translation>
    </message>
    <message>
        <source>Normal Stress σ Nx</source>
        <translation>Normalni napon σ Nx</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Bot)</source>
        <translation>Napon od savijanja σ Myy (dole)</translation>
    </message>
    <message>
        <source>B. Stress σ Myy (Top)</source>
        <translation>Napon od savijanja σ Myy (gore)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Bot)</source>
        <translation>σ Nx + σ Myy (dole)</translation>
    </message>
    <message>
        <source>σ Nx + σ Myy (Top)</source>
        <translation>σ Nx + σ Myy (gore)</translation>
    </message>
    <message>
        <source>Shear Stress τ Vz</source>
        <translation>Smičući napon τ Vz</translation>
    </message>
    <message>
        <source>Stress Ratio Sd/Rd [%]</source>
        <translation>Iskorišćenost napona Sd/Rd [%]</translation>
    </message>
    <message>
        <source>Required Reinforcement:</source>
        <translation>Potrebna armatura:</translation>
    </message>
    <message>
        <source>As(Top)</source>
        <translation>As(gore)</translation>
    </message>
    <message>
        <source>As(Bot)</source>
        <translation>As(dole)</translation>
    </message>
    <message>
        <source>As(Top+Bot)</source>
        <translation>As(gore+dole)</translation>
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
        <translation>Kombinacija opterećenja</translation>
    </message>
    <message>
        <source>&amp;Load Case</source>
        <translation>&amp;Slučaj opterećenja</translation>
    </message>
    <message>
        <source> &amp;x</source>
        <translation> &amp;x</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
</context>
<context>
    <name>LoadCombGenerator</name>
    <message>
        <source>Load Combinations - Generator Settings</source>
        <translation>Kombinacije opterećenja - podešavanja generatora</translation>
    </message>
    <message>
        <source>&amp;Simplified, for building structures</source>
        <translation>&amp;Pojednostavljeno, za zgrade</translation>
    </message>
    <message>
        <source>Consider the &amp;most unvarourable variable load case</source>
        <translation>Uzmi u obzir &amp;najnepovoljniji promenljivi slučaj opterećenja</translation>
    </message>
    <message>
        <source>Consider a&amp;ll unvarourable variable load cases</source>
        <translation>Uzmi u obzir s&amp;vaki nepovoljni promenljivi slučaj opterećenja</translation>
    </message>
    <message>
        <source>Consider &amp;favourable effect of permanent load cases</source>
        <translation>Uzmi u obzir &amp;povoljno dejstvo stalnih slučajeva opterećenja</translation>
    </message>
    <message>
        <source>Consider &amp;accidental load cases</source>
        <translation>Uzmi u obzir svaki &amp;incidentni slučaj opterećenja</translation>
    </message>
    <message>
        <source>Maximum &amp;number of load combinations to generate:</source>
        <translation>Najveći &amp;broj kombinacija opterećenja za generisanje:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
</context>
<context>
    <name>LoadCombinationDlg</name>
    <message>
        <source>Load Combination</source>
        <translation>Kombinacija opterećenja</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Uredi...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;briši</translation>
    </message>
    <message>
        <source>Delete A&amp;ll</source>
        <translation>Obriši s&amp;ve</translation>
    </message>
    <message>
        <source>EC Default...</source>
        <translation>EC podrazumevano...</translation>
    </message>
    <message>
        <source>Load Case  x  &amp;Factor   Type</source>
        <translation>Slučaj opterećenja  x  &amp;Faktor   Tip</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Uredi...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ukloni</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
</context>
<context>
    <name>MaterialDlg</name>
    <message>
        <source>Material</source>
        <translation>Materijal</translation>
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
        <translation>Gustina ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Poasonov koeficijent ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novi...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Uredi...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>&amp;Standard...</source>
        <translation>&amp;Standardni...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
</context>
<context>
    <name>MaterialEditDlg</name>
    <message>
        <source>Material</source>
        <translation>Materijal</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naziv:</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tip</translation>
    </message>
    <message>
        <source>other</source>
        <translation>ostalo</translation>
    </message>
    <message>
        <source>Structural Steel</source>
        <translation>Konstrukcijski čelik</translation>
    </message>
    <message>
        <source>Reinforced Concrete</source>
        <translation>Armirani beton</translation>
    </message>
    <message>
        <source>Structural Timber</source>
        <translation>Konstrukcijsko drvo</translation>
    </message>
    <message>
        <source>E [kN/m2]</source>
        <translation>E [kN/m2]</translation>
    </message>
    <message>
        <source>Coefficient of Expansion &amp;α T [1/K]:</source>
        <translation>Koeficijent termičkog širenja &amp;α T [1/K]:</translation>
    </message>
    <message>
        <source>Mass Density ρ [kg/m3]:</source>
        <translation>Gustina ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>&amp;Poisson&apos;s Ratio ν:</source>
        <translation>&amp;Poasonov koeficijent ν:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>MeasureDlg</name>
    <message>
        <source>Measure Distance [m]</source>
        <translation>Merenje rastojanja [m]</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Od tačke:</translation>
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
        <translation>&amp;Do tačke:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Rastojanje:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ugao:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Could not access %s!</source>
        <translation>Pristup datoteci %s nije moguć!</translation>
    </message>
    <message>
        <source>Error %d, cannot start program</source>
        <translation>Greška %d, program ne može da se pokrene</translation>
    </message>
    <message>
        <source>Label is used, already.</source>
        <translation>Oznaka je već zauzeta.</translation>
    </message>
</context>
<context>
    <name>MirrorDlg</name>
    <message>
        <source>Mirror</source>
        <translation>Preslikavanje</translation>
    </message>
    <message>
        <source>Define mirrorline by two points:</source>
        <translation>Osa preslikavanja kroz dve tačke:</translation>
    </message>
    <message>
        <source>Start Point:</source>
        <translation>Početna tačka:</translation>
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
        <translation>Krajnja tačka:</translation>
    </message>
    <message>
        <source>Delete old objects</source>
        <translation>Obriši stare objekte</translation>
    </message>
    <message>
        <source>Point reflection</source>
        <translation>Centralna simetrija</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>MoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Premeštanje</translation>
    </message>
    <message>
        <source>&amp;From Point:</source>
        <translation>&amp;Od tačke:</translation>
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
        <translation>&amp;Do tačke:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>NodeLoadDlg</name>
    <message>
        <source>Node Load</source>
        <translation>Čvorno opterećenje</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>Č&amp;vor:</translation>
    </message>
    <message>
        <source>Forces and Moments</source>
        <translation>Sile i momenti</translation>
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
        <translation>Zadata pomeranja</translation>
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
        <translation>Sleganje oslonca</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>ObjectSelectionDlg</name>
    <message>
        <source>Select Object</source>
        <translation>Izbor objekta</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
</context>
<context>
    <name>OffsetDlg</name>
    <message>
        <source>Offset</source>
        <translation>Paralelni pomak</translation>
    </message>
    <message>
        <source>&amp;Distance:</source>
        <translation>&amp;Rastojanje:</translation>
    </message>
    <message>
        <source>&amp;Side to Offset:</source>
        <translation>&amp;Strana pomaka:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>OriginDlg</name>
    <message>
        <source>User Coordinate System (UCS)</source>
        <translation>Korisnički koordinatni sistem (KKS)</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>&amp;Ugao rotacije:</translation>
    </message>
    <message>
        <source>&amp;Distance from Global Coordinate System (x/z):</source>
        <translation>&amp;Rastojanje od globalnog koordinatnog sistema (x/z):</translation>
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
        <translation>&amp;Vrati na GKS</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>PointLoadPage</name>
    <message>
        <source>Concentrated Load</source>
        <translation>Koncentrisano opterećenje</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Štapni &amp;element:</translation>
    </message>
    <message>
        <source>&amp;Distance [m]:</source>
        <translation>&amp;Rastojanje [m]:</translation>
    </message>
    <message>
        <source>Forces and Moments:</source>
        <translation>Sile i momenti:</translation>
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
        <translation>Globalno</translation>
    </message>
    <message>
        <source>Translations
and Rotations
(Influence Lines;Pre-
stressing):</source>
        <translation>Pomeranja
i obrtanja
(uticajne linije;
prednaprezanje):</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>PointProp</name>
    <message>
        <source>Point</source>
        <translation>Tačka</translation>
    </message>
    <message>
        <source>A&amp;t:</source>
        <translation>&amp;Na:</translation>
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
        <translation>Crtaj &amp;tačku</translation>
    </message>
    <message>
        <source>Draw &amp;Nothing</source>
        <translation>&amp;Ne crtaj ništa</translation>
    </message>
    <message>
        <source>Draw &amp;Cross</source>
        <translation>Crtaj &amp;krstić</translation>
    </message>
    <message>
        <source>Draw &amp;X</source>
        <translation>Crtaj &amp;X</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>PrInfo</name>
    <message>
        <source>Project Information</source>
        <translation>Podaci o projektu</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Engineer (short):</source>
        <translation>&amp;Projektant (skraćeno):</translation>
    </message>
    <message>
        <source>&amp;Project:</source>
        <translation>P&amp;rojekat:</translation>
    </message>
    <message>
        <source>&amp;Structural Element:</source>
        <translation>P&amp;ozicija:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Opis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>&amp;Print</source>
        <translation>Š&amp;tampaj</translation>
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
        <translation>Podešavanje &amp;stranice...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Podešavanje štampača...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDlg</name>
    <message>
        <source>Page Setup (mm)</source>
        <translation>Podešavanje stranice (mm)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>&amp;Left:</source>
        <translation>&amp;Levo:</translation>
    </message>
    <message>
        <source>&amp;Right:</source>
        <translation>&amp;Desno:</translation>
    </message>
    <message>
        <source>&amp;Top:</source>
        <translation>&amp;Gore:</translation>
    </message>
    <message>
        <source>&amp;Bottom:</source>
        <translation>D&amp;ole:</translation>
    </message>
    <message>
        <source>above &amp;Header:</source>
        <translation>iznad &amp;zaglavlja:</translation>
    </message>
    <message>
        <source>below &amp;Footer:</source>
        <translation>ispod po&amp;dnožja:</translation>
    </message>
    <message>
        <source>Printing Scale</source>
        <translation>Razmera štampe</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Drawing Origin:</source>
        <translation>Koordinatni početak crteža:</translation>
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
        <translation>Zaglavlje crteža</translation>
    </message>
    <message>
        <source>Bi&amp;g</source>
        <translation>&amp;Veliko</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Malo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Bez</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Zaglavlje</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Broj strane</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Podnožje</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Okvir</translation>
    </message>
    <message>
        <source>Black &amp;&amp; White</source>
        <translation>Crno-belo</translation>
    </message>
    <message>
        <source>PS-compatible</source>
        <translation>PS kompatibilno</translation>
    </message>
    <message>
        <source>Start with page number</source>
        <translation>Počni od broja strane</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Uklopi</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centriraj</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>PromptDialog</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
</context>
<context>
    <name>Properties</name>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Boja...</translation>
    </message>
    <message>
        <source>Color BYLAYER</source>
        <translation>Boja PO SLOJU</translation>
    </message>
    <message>
        <source>Line Type:</source>
        <translation>Tip linije:</translation>
    </message>
    <message>
        <source>Line Thickness:</source>
        <translation>Debljina linije:</translation>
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
        <translation>PO SLOJU</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>Sloj:</translation>
    </message>
</context>
<context>
    <name>PropertySheet</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
</context>
<context>
    <name>ProtocolSettings</name>
    <message>
        <source>Components</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Adds ticked components to report</source>
        <translation>Dodaje označene komponente u izveštaj</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezime</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Structural &amp;Model</source>
        <translation>Statički &amp;model</translation>
    </message>
    <message>
        <source>Static &amp;Loads</source>
        <translation>&amp;Opterećenja</translation>
    </message>
    <message>
        <source>Matrix &amp;Displacement Method</source>
        <translation>Matrična metoda &amp;pomeranja</translation>
    </message>
    <message>
        <source>Beam Matrices</source>
        <translation>Matrice štapova</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Nemački</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Specifikacija materijala</translation>
    </message>
    <message>
        <source>S. Response - Load &amp;Cases</source>
        <translation>Odgovor konstr. - slučajevi &amp;opterećenja</translation>
    </message>
    <message>
        <source>Support Reactions</source>
        <translation>Reakcije oslonaca</translation>
    </message>
    <message>
        <source>Internal Forces and Moments</source>
        <translation>Presečne sile</translation>
    </message>
    <message>
        <source>Element Displacements</source>
        <translation>Pomeranja elemenata</translation>
    </message>
    <message>
        <source>Node Displacements</source>
        <translation>Pomeranja čvorova</translation>
    </message>
    <message>
        <source>S. Response - Load Com&amp;binations</source>
        <translation>Odgovor konstr. - &amp;kombinacije opterećenja</translation>
    </message>
    <message>
        <source>Structural Response - &amp;Envelopes</source>
        <translation>Odgovor konstrukcije - &amp;anvelope</translation>
    </message>
    <message>
        <source>Stress Envelopes</source>
        <translation>Anvelope napona</translation>
    </message>
    <message>
        <source>Required Reinforcement</source>
        <translation>Potrebna armatura</translation>
    </message>
    <message>
        <source>Results at all element points</source>
        <translation>Rezultati u svim tačkama elementa</translation>
    </message>
    <message>
        <source>Results at specific element points</source>
        <translation>Rezultati u izabranim tačkama elementa</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>&amp;Students</source>
        <translation>&amp;Studenti</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fascikla datoteka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alijas</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Izaberi sve</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Korak gore</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Korak &amp;dole</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Nijansa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Zasićenje:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Vrednost:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Crvena:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ze&amp;lena:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Pla&amp;va:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Alfa kanal:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Izbor boje</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Osnovne boje</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>P&amp;rilagođene boje</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Dod&amp;aj u prilagođene boje</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Uzmi boju sa ekrana</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kursor na %1, %2
Pritisnite ESC za otkazivanje</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Otvori listu za izbor</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Tačno</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Netačno</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Posao</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Upravljanje poslom</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Zakazana štampa:</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Štampaj odmah</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Zadrži neodređeno</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dan (06:00 do 17:59)</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Noć (18:00 do 05:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Druga smena (16:00 do 23:59)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Treća smena (00:00 do 07:59)</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Vikend (subota do nedelje)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Određeno vreme</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Podaci za obračun:</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Prioritet posla:</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Naslovne strane</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Početak:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bez</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Neklasifikovano</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Poverljivo</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Klasifikovano</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Tajno</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Strogo poverljivo</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication Needed</source>
        <translation>Potrebna je prijava</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Za korišćenje %1 potrebna je prijava.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Za korišćenje %1 na %2 potrebna je prijava.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Korisničko ime:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lozinka:</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Šta je ovo?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Traži u:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nazad</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Idi nazad</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Napred</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Idi napred</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Nadređena fascikla</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Idi u nadređenu fasciklu</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Napravi novu fasciklu</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Prikaz liste</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Prebaci na prikaz liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detaljan prikaz</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Prebaci na detaljan prikaz</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Bočna traka</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lista mesta i obeleživača</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Ime datoteke:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Datoteke tipa:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fascikla:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvaranje</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otvori</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Čuvanje kao</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Izaberi</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Pronalaženje fascikle</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Fascikle</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>P&amp;reimenuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Prikaži &amp;skrivene datoteke</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova fascikla</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova fascikla</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Nedavna mesta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Brisanje</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Prikaži </translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 već postoji.
Da li želite da je zamenite?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datoteka nije pronađena.
Proverite da li je ime datoteke ispravno.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Fascikla nije pronađena.
Proverite da li je ime fascikle ispravno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; je zaštićena od upisa.
Da li ipak želite da je obrišete?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Da li zaista želite da obrišete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Fascikla ne može da se obriše.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fascikla datoteka</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fascikla</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alijas</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Prečica</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nepoznato</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 datoteka</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum izmene</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Moj računar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Računar</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtova</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>%1 bajt(ova)</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Neispravno ime datoteke</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Ime &quot;%1&quot; ne može da se koristi.&lt;/b&gt;&lt;p&gt;Pokušajte sa drugim imenom, s manje znakova ili bez znakova interpunkcije.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Ime &quot;%1&quot; ne može da se koristi.&lt;/b&gt;&lt;p&gt;Pokušajte sa drugim imenom, s manje znakova ili bez znakova interpunkcije.</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Normal</source>
        <translation>Normalan</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Podebljan</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>Polupodebljan</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Srednji</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Crn</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Tanak</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Veoma tanak</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Ekstra tanak</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Ekstra podebljan</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Ekstra</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>Polu</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurziv</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Kos</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Bilo koji</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latinica</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grčko</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Ćirilica</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Jermensko</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejsko</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapsko</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Sirijsko</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Tana</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Devanagari</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalsko</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Gurmuki</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gudžarati</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Orija</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilsko</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malajalamsko</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhalsko</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajlandsko</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laosko</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetansko</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Mjanmarsko</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Gruzijsko</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Kmersko</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Pojednostavljeno kinesko</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tradicionalno kinesko</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansko</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejsko</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vijetnamsko</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>Ogamsko</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Runsko</translation>
    </message>
    <message>
        <source>N&apos;Ko</source>
        <translation>Nko</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>The Normal or Regular font weight</comment>
        <translation>Normalan</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>Select Font</source>
        <translation>Izbor fonta</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Font</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>&amp;Stil fonta</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Veličina</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekti</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Precrtano</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Po&amp;dvučeno</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Uzorak</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Si&amp;stem pisma</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sačuvaj</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Otkaži</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Zatvori bez čuvanja</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Unesite vrednost:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ise&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Prikaži detalje...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij detalje...</translation>
    </message>
</context>
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Veličina stranice:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Širina:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Visina:</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Izvor papira:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orijentacija</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Uspravno</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Položeno</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Obrnuto položeno</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Obrnuto uspravno</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>gornja margina</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>leva margina</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>desna margina</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>donja margina</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Raspored stranica</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Redosled stranica:</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Strana po listu:</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Milimetri (mm)</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Inči (in)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Tačke (pt)</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pika (P̸)</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Dido (DD)</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Letter / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7,5 x 10 in)</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 in)</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8,27 x 13 in)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Beleška</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Prilagođeno</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Dopisnica</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dvostruka dopisnica</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Letter ekstra</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Letter plus</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Letter malo</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal ekstra</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid ekstra</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 plus</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 ekstra</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 malo</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 ekstra</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 ekstra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 ekstra</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K veliko</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Beskonačni papir US (14,875 x 11 in)</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Beskonačni papir nemački (8,5 x 12 in)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Beskonačni papir nemački Legal (8,5 x 13 in)</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Koverat Monarch</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Koverat za pozivnicu</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Koverat italijanski</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Koverat lični</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Koverat DL</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 in</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Prilagođeno (%1in x %2in)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Prilagođeno (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Prilagođeno (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Prilagođeno (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Prilagođeno (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Prilagođeno (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Arhitektonski A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Arhitektonski B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Arhitektonski C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Arhitektonski D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Arhitektonski E</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Koverat You 4</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Koverat US 9</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Koverat US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Koverat US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Koverat US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Koverat US 14</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Koverat C65</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Koverat B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Koverat B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Koverat B6</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Koverat Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Koverat Chou 4</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Koverat Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Koverat Kaku 3</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Koverat PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Koverat PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Koverat PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Koverat PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Koverat PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Koverat PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Koverat PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Koverat PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Koverat PRC 9</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Koverat PRC 10</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Koverat C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Koverat C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Koverat C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Koverat C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Koverat C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Koverat C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Koverat C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Koverat C7</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Sačuvaj sve</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvori</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Da za &amp;sve</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;e za sve</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Pokušaj ponovo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Zanemari</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odbaci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Primeni</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Štampanje</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Š&amp;tampaj</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opcije &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opcije &lt;&lt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatski</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Sve strane</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Neparne strane</translation>
    </message>
    <message>
        <source>Even Pages</source>
        <translation>Parne strane</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Sleva nadesno, odozgo nadole</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Sleva nadesno, odozdo nagore</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Zdesna nalevo, odozdo nagore</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Zdesna nalevo, odozgo nadole</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Odozdo nagore, sleva nadesno</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Odozdo nagore, zdesna nalevo</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Odozgo nadole, sleva nadesno</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Odozgo nadole, zdesna nalevo</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Štampaj u datoteku (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Štampaj u datoteku...</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Upis PDF datoteke</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Lokalna datoteka</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 već postoji.
Da li želite da je zamenite?</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 je fascikla.
Izaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>U datoteku %1 ne može da se upisuje.
Izaberite drugo ime datoteke.</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Vrednost &apos;Od&apos; ne može biti veća od vrednosti &apos;Do&apos;.</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Opcije &apos;Strana po listu&apos; i &apos;Skup strana&apos; ne mogu da se koriste zajedno.
Isključite jednu od njih.</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Neispravno zadate strane</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 nije ispravno zapisano. Koristite &apos;,&apos; za razdvajanje opsega i strana, &apos;-&apos; za zadavanje opsega i pazite da se opsezi ne preklapaju.</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Sukob podešavanja dvostrane štampe</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Podešavanja dvostrane štampe su u sukobu. Da li želite da ih ispravite?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Printer Properties</source>
        <translation>Svojstva štampača</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Opcije posla</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Sukob podešavanja stranice</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Opcije podešavanja stranice su u sukobu. Da li želite da ih ispravite?</translation>
    </message>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Sukob naprednih opcija</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Neke napredne opcije su u sukobu. Da li želite da ih ispravite?</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Napredno</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Neke opcije su u sukobu. Ispravite ih.</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopije</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Opseg štampe</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Štampaj sve</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Strane od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strane</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Zadajte strane ili opsege razdvojene zarezima. Opseg se zadaje sa dva broja razdvojena crticom. Npr. 3,5-7,9 štampa strane 3, 5, 6, 7 i 9.</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Trenutna strana</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Izbor</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Podešavanja izlaza</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Kopije:</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Složi po primercima</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Obrnutim redom</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcije</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Režim boja</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>U boji</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Nijanse sive</translation>
    </message>
    <message>
        <source>Duplex Printing</source>
        <translation>Dvostrana štampa</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dvostrana štampa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Bez</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message>
        <source>Long side</source>
        <translation>Duža ivica</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Povez po dužoj ivici</translation>
    </message>
    <message>
        <source>Short side</source>
        <translation>Kraća ivica</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Povez po kraćoj ivici</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Skup strana:</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>Form</source>
        <translation>Obrazac</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Štampač</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naziv:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Svojstva</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokacija:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Izlazna &amp;datoteka:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Pomeri ovde</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Leva ivica</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Vrh</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Desna ivica</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dno</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Strana ulevo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Strana nagore</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Strana udesno</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Strana nadole</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Pomeri ulevo</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Pomeri nagore</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Pomeri udesno</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Pomeri nadole</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Pomeri ulevo</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Pomeri udesno</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Umetni kontrolni Unicode znak</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM oznaka sleva nadesno</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM oznaka zdesna nalevo</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ spojnica nulte širine</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ razdvajač nulte širine</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP razmak nulte širine</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE početak ugradnje sleva nadesno</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE početak ugradnje zdesna nalevo</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO početak nametanja sleva nadesno</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO početak nametanja zdesna nalevo</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF kraj usmerenog formatiranja</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI izolacija sleva nadesno</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI izolacija zdesna nalevo</translation>
    </message>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI izolacija po prvom jakom znaku</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI kraj usmerene izolacije</translation>
    </message>
</context>
<context>
    <name>QWhatsThisAction</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Šta je ovo?</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ise&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiraj adresu &amp;veze</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>RectDlg</name>
    <message>
        <source>Rectangle</source>
        <translation>Pravougaonik</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Visina h [cm]:</translation>
    </message>
    <message>
        <source>Width b [cm]:</source>
        <translation>Širina b [cm]:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>RectPage</name>
    <message>
        <source>Rectangle</source>
        <translation>Pravougaonik</translation>
    </message>
    <message>
        <source>Enter Corners</source>
        <translation>Unos uglova</translation>
    </message>
    <message>
        <source>&amp;Lower Left Corner:</source>
        <translation>&amp;Donji levi ugao:</translation>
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
        <translation>&amp;Gornji desni ugao:</translation>
    </message>
    <message>
        <source>Enter Length/Height</source>
        <translation>Unos dužine/visine</translation>
    </message>
    <message>
        <source>&amp;Center Point:</source>
        <translation>&amp;Centar:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Dužina:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Visina:</translation>
    </message>
    <message>
        <source>A&amp;ngle:</source>
        <translation>U&amp;gao:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>ResultBar</name>
    <message>
        <source>Result case</source>
        <translation>Slučaj rezultata</translation>
    </message>
    <message>
        <source>Result kind</source>
        <translation>Vrsta rezultata</translation>
    </message>
    <message>
        <source>Diagram size</source>
        <translation>Veličina dijagrama</translation>
    </message>
    <message>
        <source>Deflection scale</source>
        <translation>Razmera deformacije</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Čvorovi</translation>
    </message>
</context>
<context>
    <name>RotationDlg</name>
    <message>
        <source>Rotate</source>
        <translation>Rotacija</translation>
    </message>
    <message>
        <source>Rotation &amp;Angle:</source>
        <translation>&amp;Ugao rotacije:</translation>
    </message>
    <message>
        <source>degrees counterclockwise</source>
        <translation>stepeni suprotno od kazaljke na satu</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>&amp;Bazna tačka:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>ScaleDlg</name>
    <message>
        <source>Scale</source>
        <translation>Skaliranje</translation>
    </message>
    <message>
        <source>Scale &amp;Factor:</source>
        <translation>&amp;Faktor razmere:</translation>
    </message>
    <message>
        <source>&amp;Base Point:</source>
        <translation>&amp;Bazna tačka:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>SectionDlg</name>
    <message>
        <source>Section</source>
        <translation>Presek</translation>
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
        <translation>Širina rebra [cm]:</translation>
    </message>
    <message>
        <source>Flange width [cm]:</source>
        <translation>Širina ploče [cm]:</translation>
    </message>
    <message>
        <source>Flange height [cm]:</source>
        <translation>Debljina ploče [cm]:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novi...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Uredi...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>&amp;Standard Steel Sections...</source>
        <translation>&amp;Standardni čelični profili...</translation>
    </message>
    <message>
        <source>&amp;Timber Section...</source>
        <translation>&amp;Drveni presek...</translation>
    </message>
    <message>
        <source>&amp;Concrete Section...</source>
        <translation>&amp;Betonski presek...</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>SectionEditDlg</name>
    <message>
        <source>Section</source>
        <translation>Presek</translation>
    </message>
    <message>
        <source>&amp;Height h [cm]:</source>
        <translation>&amp;Visina h [cm]:</translation>
    </message>
    <message>
        <source>centre of gravity zs [cm]</source>
        <translation>težište zs [cm]</translation>
    </message>
    <message>
        <source>cross-sectional area Ax [cm2]</source>
        <translation>površina poprečnog preseka Ax [cm2]</translation>
    </message>
    <message>
        <source>shear area Avz [cm2]</source>
        <translation>površina smicanja Avz [cm2]</translation>
    </message>
    <message>
        <source>second moment of area Iyy [cm4]</source>
        <translation>moment inercije Iyy [cm4]</translation>
    </message>
    <message>
        <source>Rectangle...</source>
        <translation>Pravougaonik...</translation>
    </message>
    <message>
        <source>Circle...</source>
        <translation>Krug...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>SizeDlg</name>
    <message>
        <source>Sizes [mm]</source>
        <translation>Veličine [mm]</translation>
    </message>
    <message>
        <source>&amp;Point Size:</source>
        <translation>&amp;Veličina tačke:</translation>
    </message>
    <message>
        <source>Line Type
Factor:</source>
        <translation>Faktor tipa
linije:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>StabilityPage</name>
    <message>
        <source>Stability</source>
        <translation>Stabilnost</translation>
    </message>
    <message>
        <source>&amp;Buckling Design</source>
        <translation>&amp;Dimenzionisanje na izvijanje</translation>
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
        <translation>Dodatna torziona krutost c υ,k [kNm/m]:</translation>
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
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
</context>
<context>
    <name>StandardMaterialDlg</name>
    <message>
        <source>Standard Materials</source>
        <translation>Standardni materijali</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naziv:</translation>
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
        <translation>Gustina ρ [kg/m3]:</translation>
    </message>
    <message>
        <source>Poisson&apos;s Ratio ν:</source>
        <translation>Poasonov koeficijent ν:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>StandardSectionDlg</name>
    <message>
        <source>Standard Steel Sections</source>
        <translation>Standardni čelični profili</translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Tip:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Oznaka:</translation>
    </message>
    <message>
        <source>Cold Formed</source>
        <translation>Hladno oblikovan</translation>
    </message>
    <message>
        <source>half</source>
        <translation>polovina</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>savijanje oko ose zz</translation>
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
        <translation>Torziona konstanta  Ixx [cm4]:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>SteelSectionDlg</name>
    <message>
        <source>Steel Section</source>
        <translation>Čelični profil</translation>
    </message>
    <message>
        <source> Type:</source>
        <translation> Tip:</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <translation>&amp;Oznaka:</translation>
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
        <translation>Hladno oblikovan</translation>
    </message>
    <message>
        <source>bend about zz-axis</source>
        <translation>savijanje oko ose zz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>StiffnessDlg</name>
    <message>
        <source>Matrices</source>
        <translation>Matrice</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>element stiffness matrix:k (i,loc)</source>
        <translation>matrica krutosti elementa:k (i,loc)</translation>
    </message>
    <message>
        <source>element stiffness matrix</source>
        <translation>matrica krutosti elementa</translation>
    </message>
    <message>
        <source>in global coordinates: k (i,glob)</source>
        <translation>u globalnim koordinatama: k (i,glob)</translation>
    </message>
    <message>
        <source>Transformation Matrix:  t (i)</source>
        <translation>Matrica transformacije:  t (i)</translation>
    </message>
    <message>
        <source>Transposed t (i)</source>
        <translation>Transponovana t (i)</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Ready</source>
        <translation>Spreman</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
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
Velmora datoteke (*.vmd)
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
        <translation>MREŽA</translation>
    </message>
    <message>
        <source>SNAP</source>
        <translation>HVATANJE</translation>
    </message>
    <message>
        <source>Command failed.</source>
        <translation>Komanda nije uspela.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez naslova</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Sačuvati izmene u %1?</translation>
    </message>
    <message>
        <source>No program is set to show %1: choose one in the file settings (Files...).</source>
        <translation>Nije zadat program za prikaz datoteke %1: izaberite ga u podešavanjima datoteka (Datoteke...).</translation>
    </message>
    <message>
        <source>XML Files (*.xml)|*.xml||</source>
        <translation>XML datoteke (*.xml)|*.xml||</translation>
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
        <translation>Stil &amp;teksta:</translation>
    </message>
    <message>
        <source>&amp;Dimension Style:</source>
        <translation>Stil &amp;kote:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>SupportDlg</name>
    <message>
        <source>Support</source>
        <translation>Oslonac</translation>
    </message>
    <message>
        <source>&amp;Node:</source>
        <translation>Č&amp;vor:</translation>
    </message>
    <message>
        <source>Support Stiffness [kN/m] :  -1 = fixed</source>
        <translation>Krutost oslonca [kN/m] :  -1 = kruto</translation>
    </message>
    <message>
        <source>&amp;x-displacement:</source>
        <translation>&amp;x-pomeranje:</translation>
    </message>
    <message>
        <source>&amp;z-displacement:</source>
        <translation>&amp;z-pomeranje:</translation>
    </message>
    <message>
        <source>&amp;y-y-rotation:</source>
        <translation>&amp;y-y-rotacija:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ugao:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>TLoadPage</name>
    <message>
        <source>Temperature Load</source>
        <translation>Temperaturno opterećenje</translation>
    </message>
    <message>
        <source>Frame &amp;Element:</source>
        <translation>Štapni &amp;element:</translation>
    </message>
    <message>
        <source>&amp;Top [K]:</source>
        <translation>&amp;Gore [K]:</translation>
    </message>
    <message>
        <source>B&amp;ottom [K]:</source>
        <translation>&amp;Dole [K]:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>TextFormat</name>
    <message>
        <source>Text Format</source>
        <translation>Format teksta</translation>
    </message>
    <message>
        <source>Text Size (pt):</source>
        <translation>Veličina teksta (pt):</translation>
    </message>
    <message>
        <source>Main Header:</source>
        <translation>Glavni naslov:</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Naslov:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Table Caption:</source>
        <translation>Naslov tabele:</translation>
    </message>
    <message>
        <source>Table Header:</source>
        <translation>Zaglavlje tabele:</translation>
    </message>
    <message>
        <source>Table Data:</source>
        <translation>Podaci tabele:</translation>
    </message>
    <message>
        <source>Border Thickness (pt):</source>
        <translation>Debljina okvira (pt):</translation>
    </message>
    <message>
        <source>Table Border:</source>
        <translation>Okvir tabele:</translation>
    </message>
    <message>
        <source>Cell Border:</source>
        <translation>Okvir ćelije:</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Decimale:</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Širina slike:</translation>
    </message>
    <message>
        <source>Align Header</source>
        <translation>Poravnanje zaglavlja</translation>
    </message>
    <message>
        <source>left</source>
        <translation>levo</translation>
    </message>
    <message>
        <source>center</source>
        <translation>centrirano</translation>
    </message>
    <message>
        <source>right</source>
        <translation>desno</translation>
    </message>
    <message>
        <source>default</source>
        <translation>podrazumevano</translation>
    </message>
    <message>
        <source>Align Data</source>
        <translation>Poravnanje podataka</translation>
    </message>
    <message>
        <source>Page Breaks</source>
        <translation>Prelomi strana</translation>
    </message>
    <message>
        <source>Navigation Tree</source>
        <translation>Stablo za navigaciju</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
</context>
<context>
    <name>TextProp</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Tekst:</translation>
    </message>
    <message>
        <source>&amp;Insertion Point:</source>
        <translation>Tačka &amp;umetanja:</translation>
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
        <translation>U&amp;gao:</translation>
    </message>
    <message>
        <source>&amp;Special Characters</source>
        <translation>&amp;Specijalni znakovi</translation>
    </message>
    <message>
        <source>&amp;Character Map...</source>
        <translation>&amp;Mapa znakova...</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
</context>
<context>
    <name>TextPropDlg</name>
    <message>
        <source>Properties</source>
        <translation>Svojstva</translation>
    </message>
    <message>
        <source>&amp;Layer:</source>
        <translation>&amp;Sloj:</translation>
    </message>
    <message>
        <source>Text &amp;Style:</source>
        <translation>Stil &amp;teksta:</translation>
    </message>
</context>
<context>
    <name>ThickDlg</name>
    <message>
        <source>Current Line Thickness</source>
        <translation>Trenutna debljina linije</translation>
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
        <translation>PO SLOJU</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>ThickDlg2</name>
    <message>
        <source>Line Thickness</source>
        <translation>Debljina linije</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>TimberSectionDlg</name>
    <message>
        <source>Rectangular Timber Section</source>
        <translation>Pravougaoni drveni presek</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Visina:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>Ši&amp;rina:</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>TxtStyleDlg</name>
    <message>
        <source>Text Style</source>
        <translation>Stil teksta</translation>
    </message>
    <message>
        <source>Current Text Style:</source>
        <translation>Trenutni stil teksta:</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>&amp;Nov</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Color &amp;BYLAYER</source>
        <translation>Boja &amp;PO SLOJU</translation>
    </message>
    <message>
        <source>Text Scale:</source>
        <translation>Razmera teksta:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>VLMSettingsDlg</name>
    <message>
        <source>Velmora File Settings</source>
        <translation>Podešavanja datoteka programa Velmora</translation>
    </message>
    <message>
        <source>Standard Material File:</source>
        <translation>Standardna datoteka materijala:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Pregledaj...</translation>
    </message>
    <message>
        <source>Standard Steel
Section File:</source>
        <translation>Standardna datoteka
čeličnih profila:</translation>
    </message>
    <message>
        <source>Report File:</source>
        <translation>Datoteka izveštaja:</translation>
    </message>
    <message>
        <source>Corvex File:</source>
        <translation>Corvex datoteka:</translation>
    </message>
    <message>
        <source>Velmora Data File:</source>
        <translation>Datoteka podataka programa Velmora:</translation>
    </message>
    <message>
        <source>Vrml Browser:</source>
        <translation>VRML pregledač:</translation>
    </message>
    <message>
        <source>Velmora:</source>
        <translation>Velmora:</translation>
    </message>
    <message>
        <source>RC Design File:</source>
        <translation>Datoteka za dimenzionisanje armiranog betona:</translation>
    </message>
    <message>
        <source>Image Files:</source>
        <translation>Datoteke slika:</translation>
    </message>
    <message>
        <source>Html Browser:</source>
        <translation>HTML pregledač:</translation>
    </message>
    <message>
        <source>Help Browser:</source>
        <translation>Pregledač pomoći:</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Podrazumevano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Otkaži</translation>
    </message>
</context>
<context>
    <name>VelmoraDrawSetting</name>
    <message>
        <source>Drawing</source>
        <translation>Crtež</translation>
    </message>
    <message>
        <source>Draw all elements &amp;underlined</source>
        <translation>Sve elemente crtati &amp;podvučeno</translation>
    </message>
    <message>
        <source>Annotate elements with name</source>
        <translation>Označi elemente nazivom</translation>
    </message>
    <message>
        <source>Annotate elements with material</source>
        <translation>Označi elemente materijalom</translation>
    </message>
    <message>
        <source>Annotate elements with section</source>
        <translation>Označi elemente presekom</translation>
    </message>
    <message>
        <source>Annotate &amp;nodes</source>
        <translation>Označi č&amp;vorove</translation>
    </message>
    <message>
        <source>Annotate forces</source>
        <translation>Označi sile</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Pomak</translation>
    </message>
    <message>
        <source>N, Nm</source>
        <translation>N, Nm</translation>
    </message>
    <message>
        <source>&amp;Hinge size [mm]:</source>
        <translation>Veličina &amp;zgloba [mm]:</translation>
    </message>
    <message>
        <source>&amp;Force size [mm]:</source>
        <translation>Veličina &amp;sile [mm]:</translation>
    </message>
    <message>
        <source>F. distance [mm]:</source>
        <translation>Rastojanje sile [mm]:</translation>
    </message>
    <message>
        <source>Deflection &amp;scale:</source>
        <translation>&amp;Razmera ugiba:</translation>
    </message>
    <message>
        <source>Diagram scale [mm/100 units]:</source>
        <translation>Razmera dijagrama [mm/100 jedinica]:</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimale:</translation>
    </message>
    <message>
        <source>Annotate diagrams at specific points</source>
        <translation>Označi dijagrame u određenim tačkama</translation>
    </message>
    <message>
        <source>Annotate diagrams at all points</source>
        <translation>Označi dijagrame u svim tačkama</translation>
    </message>
    <message>
        <source>Do NOT annotate diagrams</source>
        <translation>NE označavaj dijagrame</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>Šrafirano</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Primeni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>About Velmora</source>
        <translation>O programu Velmora</translation>
    </message>
    <message>
        <source>Structural analysis and design of plane frames</source>
        <translation>Proračun i dimenzionisanje ravnih štapnih konstrukcija</translation>
    </message>
    <message>
        <source>Developed and made by OrvaneSoftware</source>
        <translation>Razvio i izradio OrvaneSoftware</translation>
    </message>
</context>
<context>
    <name>ZoomBar</name>
    <message>
        <source>Shrink</source>
        <translation>Umanji</translation>
    </message>
    <message>
        <source>Enlarge</source>
        <translation>Uvećaj</translation>
    </message>
</context>
</TS>
