#!/usr/bin/env python3
"""Writes the language files of the program folder from the tables below and the translation tables.

The tables are the source; resources/language/guilang.<lang>.txt, language.<lang>.txt and char.txt are
generated from them and committed. Every file is UTF-16LE without a byte-order mark, lines ended by CR LF.
Line 1 holds the file's first word; text n stands on line n + 2, so a number without a text keeps its empty
line, in every language alike.

The translations of the other languages stand in scripts/language-tables/<lang>.tsv, one UTF-8 table per
language: a line "gui" or "report", a tab, the number, a tab and the text (everything up to the line end,
blanks included); lines starting with "#" are comments. A table holds every number the English tables fill
and no other; its texts keep what the callers and the report pages rely on (the leading and trailing blanks,
the numbers, the markup and entities).

The script also writes tests/language/required_numbers.txt, the list the language tests check the files
against: with --numbers FILE (a JSON object whose "gui" and "report" members are keyed by the text numbers
the program looks up) the list of numbers is taken from that file; without it the numbers already in the
list are kept. The marks of each number (where a caller puts the text) come from the tables below.

Run: scripts/make-language-files.py [--numbers FILE]
"""

import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGE_DIR = ROOT / "resources" / "language"
TABLE_DIR = ROOT / "scripts" / "language-tables"
REQUIRED_LIST = ROOT / "tests" / "language" / "required_numbers.txt"

# The line reader keeps 510 UTF-16 code units of a line, its CR included.
MAX_TEXT_UNITS = 509

GUI_FIRST_LINE = "GUILanguage-file  English"
REPORT_FIRST_LINE = "Language-file  English"
# The translated languages: file suffix and the name the first line gives after the first word.
LANGUAGES = (("de", "Deutsch"), ("sr", "Srpski"), ("cn", "中文"), ("it", "Italiano"), ("es", "Español"))

CHARACTERS_FIRST_LINE = "Characters  special characters offered by the text and dimension pages"

# GUI texts: captions, labels, list headings, questions and notices of the user interface (plain text; an
# ampersand marks a menu or label mnemonic).
GUI_TEXTS = {
    1: "Frame Elements",
    2: "Steel",
    3: "Timber",
    4: "Reinforced concrete",
    5: "Other",
    6: "Load Cases",
    7: "Type",
    8: "Permanent (G)",
    9: "Imposed (Q)",
    10: "Accidental (A)",
    11: "Wind (W)",
    12: "Comment",
    13: "Comment",
    14: "Loads",
    16: "Visible",
    20: "Unlocked",
    21: "Thickness",
    22: "Height",
    23: "Width",
    25: "Colour",
    26: "Weight",
    27: "Italic",
    28: "Underlined",
    29: "Model space",
    30: "Font",
    31: "Line type",
    32: "BYLAYER",
    33: "Continuous",
    34: "Dashed",
    35: "Dash-dot",
    36: "Dash-dot-dot",
    37: "End Node Coordinates:",
    38: "Length / Angle:",
    39: "Delete all selected objects? Choose No to pick a single object.",
    40: "No object is selected. Select an object first.",
    41: "Delete",
    42: "Edit",
    43: "&Copy...",
    44: "&Delete",
    45: "&Move...",
    46: "&Rotate...",
    47: "M&irror...",
    48: "&Scale...",
    49: "Line",
    50: "Point",
    51: "Text",
    52: "Frame element",
    53: "Support",
    54: "Concentrated load",
    55: "Distributed load",
    56: "Temperature load",
    57: "Imperfection",
    58: "Node load",
    59: "Load Cases...",
    60: "Load Combinations...",
    61: "Structural Response",
    62: "Name",
    63: "The comment is longer than 127 characters: only the first 127 characters are kept.",
    64: "All load combinations will be deleted",
    65: "Default load combinations will then be generated from the load cases.",
    66: "Continue?",
    67: "Drawing Settings",
    68: "Report",
    69: "Dotted",
    71: "The element page has not been opened yet. Show it once, then apply again.",
    72: "No material is chosen, or the model has no material. Choose a material on the material page.",
    73: "No valid section is chosen. Choose a section on the section page.",
    74: "The load-case page has not been opened yet. Show it once, then apply again.",
    75: "The element name is empty or already in use. A new name has been proposed.",
    76: "The material type and the section type do not go together: a steel section needs steel, a timber "
        "section timber and a concrete section reinforced concrete.",
    77: "The start point and the end point are the same.",
    78: "Negative coordinates are not allowed: the frame model must lie in the range x ≥ 0, z ≥ 0.",
    79: "A frame element between these two nodes already exists.",
    80: "The distributed-load page has not been opened yet. Show it once, then apply again.",
    81: "The load-case page has not been opened yet. Show it once, then apply again.",
    82: "The model has no load case. Create a load case first.",
    83: "A load in global direction cannot stand on this element: a z load needs an element that is not "
        "vertical, an x load one that is not horizontal.",
    84: "Load case \"LC01\" cannot be deleted.",
    85: "All loads of this load case will be deleted as well.",
    86: "Delete load case",
    87: "?",
    92: "Invalid material values: the name must not be empty or used by another material, E, alphaT and rho "
        "must be greater than 0, nu must not be negative and no strength may be negative.",
    93: "A node already exists at",
    94: "- choose another point.",
    95: "This section is used by a frame element and cannot be deleted.",
    96: "This section type has no edit dialog.",
    99: "The height h must be greater than 0.",
    103: "The upper right corner of the drawing extents must have coordinates greater than 0.",
    104: "Node",
    105: "already has a support.",
    106: "The width b must be greater than 0.",
    107: "The file is not a Velmora document.",
    108: "The flange width beff must be greater than 0.",
    109: "The height h must be greater than 0.",
    110: "The web width bw must be greater than 0.",
    111: "The flange depth hf must be greater than 0.",
    113: "The position lies beyond the length of the base line.",
    115: "A prescribed displacement lies in a direction in which the support of the node is rigid. "
         "Prescribe displacements only in free or elastic directions.",
    116: "The chosen file is not a material library: it does not begin with the word \"Material\".",
    117: "The chosen file is not a section library: it does not begin with the word \"Profilant(3D)\".",
    119: "The chosen file is not a design-tables file for reinforced concrete: it does not begin with the "
         "word \"Eurocode2\".",
    120: "The grid is too dense (more than 2000 lines) and has been switched off.",
    121: "Create the standard structural layers?",
    124: "Polyline",
    125: "Delete vertex",
    126: "All three support stiffnesses are 0: the support would restrain nothing.",
    127: "Position",
    128: "Value",
    129: "Grid",
    130: "Snap",
    131: "Ready",
    132: "Zoom: click or drag the corners of the area to show",
    133: "Scale",
    134: "Support reactions",
    135: "Deformed shape",
    136: "bottom",
    137: "top",
    139: "Project",
    140: "Component",
    141: "Engineer",
    142: "Page",
    143: "System + loads",
    144: "Graph",
    145: "The chosen file is not a DXF file.",
    146: "Circle",
    147: "Arc",
    149: "Linear dimension",
    150: "Font weight (0 to 1000):",
    151: "Text height [mm]:",
    152: "Text width [mm]:",
    154: "Name",
    155: "Text scale",
    156: "Decimals",
    157: "Scale",
    159: "Tick size",
    160: "Text offset from the dimension line",
    161: "Dimension line extension",
    162: "Extension line extension",
    163: "Extension line offset",
    164: "Scale",
    165: "Tick",
    166: "Tick [mm]",
    167: "Text [mm]",
    168: "Dim. ext. [mm]",
    169: "Ext. ext. [mm]",
    170: "Offset [mm]",
    171: "None",
    172: "Oblique stroke",
    173: "Open arrow",
    174: "Rectangle",
    176: "Array...",
    184: "Endpoint",
    185: "Midpoint",
    186: "Centre",
    187: "Node",
    188: "Quadrant",
    189: "Intersection",
    190: "Insertion point",
    191: "Perpendicular",
    192: "Tangent",
    193: "Nearest point",
    194: "Grips",
    195: "Backward diagonal",
    196: "Forward diagonal",
    197: "Cross",
    198: "Diagonal cross",
    199: "Horizontal",
    200: "Vertical",
    201: "Development",
    203: "or",
    205: "This node already has a node load with prescribed displacements in this load case; only one is "
         "allowed per node and load case.",
    206: "m/cm",
    207: "The section label is too short or already in use.",
    208: "The node displacements exceed the set limits for displacement or rotation. Check the supports and "
         "the stiffness of the structure.",
    211: "Zoom &All",
    212: "Zoom &Window",
    213: "This file was written by a newer version of Velmora",
    214: "Update the program to open it",
    215: "OK",
    216: "Cancel",
    218: "Layer",
    219: "Style",
    220: "DimStyle",
    221: "&Define Custom Colours >>",
    222: "Colour",
    223: "Solid",
    224: "Hu&e:",
    225: "&Sat:",
    226: "&Lum:",
    227: "&Red:",
    228: "&Green:",
    229: "Bl&ue:",
    230: "&Add to Custom Colours",
    231: "&Custom colours:",
    232: "&Basic colours:",
    233: "This document is stored in the old 8-bit format.",
    234: "It will be converted to the current format, and the old file is kept with the ending \".old.vmd\". "
         "Choose OK to convert it, or close this message to leave it unopened.",
    235: "Snow (S)",
    236: "Temperature (T)",
    237: "Settlement",
    238: "Red",
    239: "Yellow",
    240: "Green",
    241: "Cyan",
    242: "Blue",
    243: "Magenta",
    244: "Black",
    245: "Dark grey",
    246: "Light grey",
    247: "White",
    248: "Zoom D&ynamic",
    249: "Filled arrow",
    250: "Dot",
    251: "Cross",
}

# Report texts: the words of the HTML report, inserted as they stand (a literal < or & must be written as
# an entity). Texts marked PLAIN below also appear outside the report and hold no markup at all.
REPORT_TEXTS = {
    1: "Project",
    2: "Document",
    3: "Report",
    4: "Material library",
    5: "Section library",
    7: "Structural system",
    8: "with",
    9: "Structural model",
    10: "Nodes",
    11: "Support",
    12: "rigid",
    13: "free",
    14: "spring [kN/m]",
    15: "Frame elements",
    16: "from start node",
    17: "to end node",
    18: "Section",
    19: "Material",
    20: "released",
    21: "connected",
    22: "Tension-only member",
    23: "Compression-only member",
    24: "General sections",
    25: "Height",
    26: "Cross-sectional",
    27: "area",
    28: "Shear",
    29: "area",
    30: "Second moment",
    31: "of area",
    32: "Steel sections",
    33: "First moment",
    34: "of area",
    38: "Web thickness",
    40: "Timber sections",
    41: "Width",
    42: "Rectangular concrete sections",
    43: "Height",
    44: "Cover",
    45: "top",
    46: "Cover",
    47: "bottom",
    48: "Design",
    49: "mode",
    50: "Beam",
    51: "Column",
    52: "Concrete T-beams",
    53: "Flange depth",
    54: "Web width",
    55: "Flange width",
    58: "Sections",
    59: "Materials",
    60: "Modulus of",
    61: "elasticity",
    62: "Shear",
    63: "modulus",
    64: "Thermal",
    65: "expansion",
    66: "Poisson's",
    67: "ratio",
    68: "Density",
    69: "Strengths",
    70: "Static loads",
    71: "Load cases",
    72: "Type",
    73: "Comment",
    74: "G",
    75: "Q",
    76: "A",
    77: "W",
    78: "O",
    79: "Load",
    80: "combinations",
    81: "Load case",
    82: "Factor",
    83: "Load combinations",
    84: "Distributed loads",
    86: "direction",
    87: "Distance",
    88: "Length",
    89: "q",
    90: "Frame element",
    91: "of the load",
    92: "Imperfections",
    93: "Inclination",
    94: "Eccentricity",
    95: "Concentrated loads",
    96: "Force",
    97: "Moment",
    98: "Displacement",
    99: "Rotation",
    100: "Temperature loads",
    101: "top",
    102: "bottom",
    103: "Section height",
    104: "Node loads",
    105: "Node",
    108: "Structural response",
    109: "Envelope",
    110: "Support reactions",
    111: "Sum of the reactions",
    112: "Sum of the loads",
    113: "Internal forces",
    114: "Load combination",
    115: "with a deformation that contradicts this restriction: its results are not valid",
    123: "Shear design",
    126: "Utilisation",
    127: "ratio",
    131: "Element displacements",
    132: "local",
    133: "global",
    134: "Node displacements",
    135: "Envelopes",
    136: "Reinforcement envelope",
    137: "Stress envelope",
    138: "System global",
    139: "Element global",
    140: "Required reinforcement",
    170: "Matrix displacement method",
    171: "Stiffness matrix of element i",
    172: "Transformation matrix of element i",
    173: "Explanation of the symbols",
    174: "in local axes",
    175: "in global axes",
    176: "Stiffness coefficients",
    177: "they depend on the end connections of the element",
    178: "The system matrices shown are those of the last analysed load case or load combination "
         "(partial factor, shear deformations and second-order analysis change them from case to case)",
    179: "Modulus of elasticity",
    180: "Cross-sectional area",
    181: "Second moment of area",
    182: "Length",
    183: "Element connected at both ends",
    184: "Element with released normal force",
    185: "Element with released shear force",
    186: "Truss member (normal force only)",
    187: "Element with a hinge at the",
    188: "start node",
    189: "end node",
    190: "Element with hinges at both ends",
    191: "Global quantities",
    192: "Fixed-end force vector of element i from the loads on the element",
    193: "Index",
    194: "number of the element",
    195: "number of the load case or load combination",
    196: "Units",
    197: "Global system",
    198: "Stiffness matrix",
    199: "of the whole structure (all degrees of freedom)",
    200: "Load vector",
    201: "Displacement vector",
    202: "Numbering of the degrees of freedom",
    203: "DOF number",
    204: "Free DOF number",
    205: "Equilibrium of the whole structure",
    206: "Reduced system",
    207: "(free degrees of freedom only)",
    208: "Stiffness matrix of the free degrees of freedom",
    209: "Load vector of the free degrees of freedom",
    210: "Inverse",
    211: "of the reduced stiffness matrix",
    212: "Support forces",
    213: "Stiffness coupling the rigid to the free degrees of freedom",
    214: "Support forces from the displacements of the free degrees of freedom",
    215: "Node loads in the rigid degrees of freedom",
    216: "Support forces (reactions)",
    217: "Element end forces",
    218: "End forces from the end displacements",
    219: "End forces including the fixed-end forces",
    220: "End displacements of element i",
    221: "Internal",
    222: "forces",
    223: "Element matrices",
    224: "Global system",
    225: "Support forces",
    226: "Element end forces",
    227: "nodes",
    228: "frame elements",
    229: "fixed degrees of freedom",
    230: "free degrees of freedom",
    231: "load cases",
    232: "load combinations",
    233: "Degree of static indeterminacy",
    234: "Calculation time",
    235: "First-order analysis",
    236: "Second-order analysis",
    237: "Shear deformations neglected",
    238: "Self-weight included",
    239: "First-order analysis",
    240: "Second-order analysis",
    241: "without shear deformations",
    242: "with shear deformations",
    245: "Surface per metre",
    246: "Weight",
    247: "of the element",
    248: "Bill of materials",
    249: "Truss member",
    250: "Truss, compression-only and tension-only members",
    251: "General section",
    252: "Timber section",
    253: "Concrete T-beam",
    254: "Concrete rectangle",
    255: "European I-beams (IPE)",
    256: "European standard beams (IPN)",
    257: "European wide flange beams (HE)",
    258: "Wide flange columns (HD)",
    259: "Wide flange bearing piles (HP)",
    260: "Parallel flange channels (UPE)",
    261: "Channels with tapered flanges (UPN)",
    262: "Channels (U)",
    263: "Tees (T)",
    264: "Tees cut from IPE beams (1/2 IPE)",
    265: "Tees cut from HE beams (1/2 HE)",
    266: "Square hollow sections",
    267: "Rectangular hollow sections",
    268: "Circular hollow sections",
    269: "cold formed",
    270: "hot finished",
    271: "Universal beams (UB)",
    272: "Joists (J)",
    273: "Universal columns (UC)",
    274: "Universal bearing piles (UBP)",
    275: "Parallel flange channels (PFC)",
    276: "Channels (CH)",
    277: "Tees cut from universal beams (1/2 UB)",
    278: "Tees (BT)",
    279: "American wide flange beams (W)",
    280: "American standard beams (S)",
    281: "American standard channels (C)",
    282: "Miscellaneous channels (MC)",
    283: "H-sections (H)",
    284: "rotated (bending about the zz axis)",
    285: "wall thickness",
    286: "Flange thickness",
    287: "Radii",
    288: "Radius of",
    289: "gyration",
    290: "Centroid",
    291: "distance",
    292: "Deformed shape",
    293: "Deflection",
    294: "Normal forces",
    295: "Shear forces",
    296: "Bending moments",
    297: "Normal stress",
    298: "Bending stress",
    299: "Shear stress",
    300: "Stresses",
    301: "System and loads",
    302: "Support angle",
    304: "Series LST",
    305: "Tees (BT2)",
    306: "American bearing piles (HP)",
    308: "Elastic foundation",
    309: "Foundation stiffness",
    311: "Characteristic length",
    312: "Displacement into the foundation",
    313: "Foundation pressure",
    314: "Width",
    315: "Elastic foundation",
    316: "Foundation force",
    317: "Lift-off",
    318: "The foundation pressure is negative in places, where the element lifts off its foundation",
    319: "Values",
    320: "along the element",
    321: "envelope",
    322: "per metre",
    323: "Minimum reinforcement",
    324: "Maximum reinforcement",
    325: "Minimum shear reinforcement",
    329: "English",
    330: "German",
    331: "Serbian",
    332: "The report will be long and may take a while to build",
    333: "The structure is kinematic: check its supports and the end connections of the frame elements.",
    335: "Steel Section",
    337: "Column design by the model column method",
    338: "Slenderness",
    339: "Slenderness limit",
    340: "First-order eccentricity",
    341: "Imperfection eccentricity",
    342: "Second-order eccentricity",
    343: "Total eccentricity",
    344: "Design forces",
    345: "Radius of",
    346: "gyration",
    347: "Second-order effects can be neglected, λ =",
    348: "Second-order effects by the model column method",
    349: "Buckling length",
    350: "Too slender for the model column method, λ =",
    351: "the section is designed for N<sub>Sd</sub> at e<sub>tot</sub>",
    352: "from the end moments",
    353: "large first-order eccentricity",
    354: "Column design",
    355: "model column",
    # 365 and 356 stand side by side with nothing between them: 356 brings its own leading blank.
    356: " model column",
    357: "braced",
    358: "sway, unbraced",
    360: "not considered",
    361: "The reinforcement follows from omega: A<sub>s,tot</sub> = omega * A<sub>c</sub> * f<sub>cd</sub> "
         "/ f<sub>yd</sub>",
    362: "Beam",
    363: "Column under compression",
    364: "Column under tension",
    365: "non-sway",
    366: "Slenderness limits",
    367: "Slab",
    368: "Slab",
    369: "Chinese",
    370: "Italian",
    373: "S",
    374: "T",
    375: "Settl",
    # The welcome window appends the rights notice directly: the blank separates the two.
    376: "Copyright ",
    377: "Release",
    378: "Cross-section class",
    379: "Buckling",
    380: "curve",
    385: "Web slenderness",
    386: "Flange slenderness",
    387: "Torsion constant",
    388: "Warping constant",
    389: "Surface",
    390: "of the element",
    391: "Stability check",
    392: "Flexural buckling",
    393: "Lateral-torsional buckling",
    # 398, then 394, 395 and 396 written one after the other: each of the three ends with its blank.
    394: "It covers I-sections symmetric about both axes; ",
    395: "for half I-sections, channels and tees ",
    396: "lateral-torsional buckling must be checked separately.",
    397: "The checks use the buckling lengths and moment coefficients entered for the element.",
    398: "The lateral-torsional buckling check is not available for this section shape.",
    399: "Unknown concrete class",
    400: "Normal force",
    401: "Shear force",
    402: "Bending moment",
    403: "Longitudinal reinforcement",
    404: "Shear reinforcement",
    405: "Plastic section modulus",
    406: "Elastic section modulus",
    407: "z-direction",
    408: "x-direction",
}

# Report texts that also stand outside the HTML report (message boxes, dialogs, the result bar, the title
# block of the drawing): they hold no markup and no entity.
PLAIN_REPORT_TEXTS = {
    7, 8, 101, 102, 110, 140, 227, 228, 229, 230, 231, 232, 233, 235, 236, 238, 239, 240, 241, 242,
    *range(251, 285), 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 304, 305, 306,
    329, 330, 331, 332, 333, 335, 369, 370, 376, 377,
}

# The character that a caller writes directly after the text: the text must not end with it itself.
GUI_FOLLOWED_BY = {
    64: ".", 104: ":", 129: ":", 130: ":", 133: ":", 139: ":", 140: ":", 141: ":", 142: ":",
    213: ".", 214: ".",
}
REPORT_FOLLOWED_BY = {
    1: ":", 2: ":", 3: ":", 4: ":", 5: ":", 9: ":", 10: ":", 11: ":", 15: ":", 24: ":", 32: ":", 40: ":",
    42: ":", 52: ":", 59: ":", 71: ":", 80: ":", 84: ":", 86: ":", 92: ":", 95: ":", 100: ":",
    104: ":", 170: ":", 178: "!", 233: ":", 234: ":", 238: ".", 248: ":", 250: ":", 308: ":", 315: ":",
    317: "!", 318: "!", 323: ":", 325: ":", 332: ".", 338: ":", 339: ":", 348: ":", 349: ":", 361: ".",
    366: ":", 391: ":", 392: ":", 393: ":", 407: ":", 408: ":",
}

# The special characters: one entry per line, offered in grids of 13 and of 5 columns.
CHARACTERS = (
    "° ± ² ³ ¹ ½ ¼ ¾ Ø ø × ÷ ·"
    " ≤ ≥ ≠ ≈ √ ∞ ∑ ∫ ‰ ′ ″ → ←"
    " α β γ δ ε η θ κ λ μ ν ξ π"
    " ρ σ τ φ χ ψ ω Γ Δ Θ Σ Φ Ω"
    " ⁴ ∅ § © ® € £ « » – — … ¶"
).split()

ENTITY = re.compile(r"&(#[0-9]+|#x[0-9A-Fa-f]+|[A-Za-z]+);")
TAG = re.compile(r"</?(sub|sup|b|i|u|br)>")


def utf16_units(text):
    return len(text.encode("utf-16-le")) // 2


def text_problems(kind, number, text, plain, followed_by):
    """The faults of one text, as messages."""
    problems = []
    if "\r" in text or "\n" in text:
        problems.append("holds a line break")
    if utf16_units(text) > MAX_TEXT_UNITS:
        problems.append(f"is longer than {MAX_TEXT_UNITS} UTF-16 units")
    if "%" in text:
        problems.append("holds a % (callers use every text as a value, never as a format)")
    if followed_by and text.endswith(followed_by):
        problems.append(f"ends with {followed_by!r}, which the caller writes after it")
    if kind == "report":
        if plain and any(c in text for c in "<>&"):
            problems.append("is shown outside the report but holds markup")
        rest = TAG.sub("", ENTITY.sub("", text))
        if "<" in rest or "&" in rest:
            problems.append("holds a bare < or & (write it as an entity)")
    elif "<" in text:
        problems.append("holds a <")
    return [f"{kind} text {number}: {p}" for p in problems]


DIGITS = re.compile(r"[0-9]+")


def kept_parts(text):
    """What a translation keeps of its English text: blanks at both ends, numbers, markup and entities."""
    lead = len(text) - len(text.lstrip(" "))
    trail = len(text) - len(text.rstrip(" "))
    return (lead, trail, sorted(DIGITS.findall(text)), sorted(TAG.findall(text)),
            sorted(m.group(0) for m in ENTITY.finditer(text)))


def read_translation_table(path):
    """The texts of one translation table as {"gui": {n: text}, "report": {n: text}}, and its faults."""
    texts = {"gui": {}, "report": {}}
    if not path.exists():
        return texts, [f"{path.name}: no such table"]
    problems = []
    for line_number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
        line = line.rstrip("\r")
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t", 2)
        if len(fields) != 3 or fields[0] not in texts or not fields[1].isdigit():
            problems.append(f"{path.name} line {line_number}: not \"gui|report<TAB>number<TAB>text\"")
            continue
        kind, number, text = fields[0], int(fields[1]), fields[2]
        if number in texts[kind]:
            problems.append(f"{path.name} line {line_number}: {kind} text {number} given twice")
        texts[kind][number] = text
    return texts, problems


def translation_problems(lang, kind, english, translated):
    """The faults of one language's texts of one kind against the English texts."""
    problems = []
    for number in sorted(set(english) - set(translated)):
        problems.append(f"{lang} {kind} text {number}: missing")
    for number in sorted(set(translated) - set(english)):
        problems.append(f"{lang} {kind} text {number}: English has no text of this number")
    for number in sorted(set(english) & set(translated)):
        text = translated[number]
        if not text.strip():
            problems.append(f"{lang} {kind} text {number}: empty")
        elif kept_parts(text) != kept_parts(english[number]):
            problems.append(f"{lang} {kind} text {number}: blanks at the ends, numbers, tags or entities differ "
                            f"from the English text")
    return problems


def read_required_list():
    numbers = {"gui": set(), "report": set()}
    if REQUIRED_LIST.exists():
        for line in REQUIRED_LIST.read_text(encoding="utf-8").splitlines():
            words = line.split()
            if words and not words[0].startswith("#"):
                numbers[words[0]].add(int(words[1]))
    return numbers


def read_numbers_file(path):
    data = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
    return {kind: {int(n) for n in data[kind]} for kind in ("gui", "report")}


def write_required_list(numbers):
    lines = [
        "# Written by scripts/make-language-files.py: the text numbers the program looks up, one per line:",
        "# kind (gui or report), number, then marks: plain (shown outside the HTML report: no markup),",
        "# followed-by=C (the caller writes the character C right after the text).",
    ]
    for kind, followed in (("gui", GUI_FOLLOWED_BY), ("report", REPORT_FOLLOWED_BY)):
        for number in sorted(numbers[kind]):
            marks = [kind, str(number)]
            if kind == "report" and number in PLAIN_REPORT_TEXTS:
                marks.append("plain")
            if number in followed:
                marks.append(f"followed-by={followed[number]}")
            lines.append(" ".join(marks))
    REQUIRED_LIST.parent.mkdir(parents=True, exist_ok=True)
    REQUIRED_LIST.write_text("\n".join(lines) + "\n", encoding="utf-8")


def language_file_lines(first_line, texts):
    return [first_line] + [texts.get(n, "") for n in range(max(texts) + 1)]


def write_utf16(path, lines, final_line_end):
    """Writes the lines as UTF-16LE code units without byte-order mark, each ended by CR LF; without
    final_line_end the last line has none."""
    text = "\r\n".join(lines) + ("\r\n" if final_line_end else "")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.encode("utf-16-le"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--numbers", help="JSON file of the text numbers the program looks up")
    args = parser.parse_args()

    required = read_numbers_file(args.numbers) if args.numbers else read_required_list()
    problems = []
    for kind, texts, followed in (("gui", GUI_TEXTS, GUI_FOLLOWED_BY), ("report", REPORT_TEXTS,
                                                                        REPORT_FOLLOWED_BY)):
        for number in sorted(required[kind]):
            if not texts.get(number):
                problems.append(f"{kind} text {number}: missing")
        for number, text in texts.items():
            problems += text_problems(kind, number, text, kind == "report" and number in PLAIN_REPORT_TEXTS,
                                      followed.get(number))
    if len(set(CHARACTERS)) != len(CHARACTERS) or any(len(c) != 1 for c in CHARACTERS):
        problems.append("special characters: each entry must be one character, none twice")
    english = {"gui": GUI_TEXTS, "report": REPORT_TEXTS}
    followed = {"gui": GUI_FOLLOWED_BY, "report": REPORT_FOLLOWED_BY}
    translations = {}
    for lang, _ in LANGUAGES:
        texts, table_problems = read_translation_table(TABLE_DIR / f"{lang}.tsv")
        problems += table_problems
        for kind in ("gui", "report"):
            problems += translation_problems(lang, kind, english[kind], texts[kind])
            for number, text in texts[kind].items():
                problems += [f"{lang} {p}" for p in text_problems(
                    kind, number, text, kind == "report" and number in PLAIN_REPORT_TEXTS,
                    followed[kind].get(number))]
        translations[lang] = texts
    if problems:
        sys.exit("\n".join(problems))

    write_utf16(LANGUAGE_DIR / "guilang.en.txt", language_file_lines(GUI_FIRST_LINE, GUI_TEXTS), True)
    write_utf16(LANGUAGE_DIR / "language.en.txt", language_file_lines(REPORT_FIRST_LINE, REPORT_TEXTS), True)
    for lang, name in LANGUAGES:
        # The English keys, so that every file has the English numbering and length.
        gui = {n: translations[lang]["gui"][n] for n in GUI_TEXTS}
        report = {n: translations[lang]["report"][n] for n in REPORT_TEXTS}
        write_utf16(LANGUAGE_DIR / f"guilang.{lang}.txt",
                    language_file_lines(GUI_FIRST_LINE.split()[0] + "  " + name, gui), True)
        write_utf16(LANGUAGE_DIR / f"language.{lang}.txt",
                    language_file_lines(REPORT_FIRST_LINE.split()[0] + "  " + name, report), True)
    # The character reader takes every line to the end of the file as an entry, so a final line end would
    # add an empty one.
    write_utf16(LANGUAGE_DIR / "char.txt", [CHARACTERS_FIRST_LINE] + CHARACTERS, False)
    write_required_list(required)


if __name__ == "__main__":
    main()
