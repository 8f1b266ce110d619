// CMainFrame: the result bar (result case, result kind, diagram size, deflection scale, logo) and the zoom
// bar's slider.
#include "view/CMainFrame.h"

#include "document/CDravDoc.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/ProgramPaths.h"
#include "drafting/DraftingSettings.h"
#include "platform/ui/Forms.h"
#include "view/CDravView.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QSlider>

#include <array>

namespace {
constexpr std::array<double, 9> SizeFactors = {1, 2, 5, 10, 25, 50, 100, 250, 500};

QString Q(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Shows the wait cursor for the life of the object.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

QComboBox* CMainFrame::Combo(int id) const {
    return FindControlAs<QComboBox>(resultForm, id);
}

double CMainFrame::ScaleFactorOfEntry(int entry) {
    return entry >= 1 && entry <= 9 ? SizeFactors[static_cast<std::size_t>(entry - 1)] : 25.0;
}

void CMainFrame::FillResultCaseCombo() {
    CDravDoc* doc = GetActiveDocument();
    QComboBox* combo = Combo(1045);
    if (!doc || !view || !combo)
        return;
    const bool filling = std::exchange(fillingCombos, true);
    FrameModel& m = doc->model;
    combo->clear();
    for (int i = 0; i < m.GetLoadCaseCount(); ++i)
        combo->addItem(Q(m.GetLoadCase(i)->GetName()));
    for (int i = 0; i < m.GetLoadCombinationCount(); ++i)
        combo->addItem(Q(m.GetLoadCombination(i)->GetName()));
    const int kind = m.GetResultKind();
    if (kind == 1 && !view->development)
        for (const char* name : {"Min", "Max", "MinX", "MinZ", "MinYY", "MaxX", "MaxZ", "MaxYY"})
            combo->addItem(QString::fromLatin1(name));
    if (kind > 2 || view->development)
        for (const char* name : {"Min", "Max", "MinMax"})
            combo->addItem(QString::fromLatin1(name));
    if (view->development) {
        combo->setCurrentIndex(combo->findText(Q(doc->developmentSettings.loadCase), Qt::MatchExactly));
    } else {
        int selected = m.GetSelectedResult();
        if (selected < 0 || selected >= combo->count()) {
            selected = 0;
            m.SetSelectedResult(0);
        }
        combo->setCurrentIndex(selected);
    }
    fillingCombos = filling;
}

void CMainFrame::FillResultKindCombo() {
    CDravDoc* doc = GetActiveDocument();
    QComboBox* combo = Combo(1046);
    if (!doc || !view || !combo)
        return;
    const bool filling = std::exchange(fillingCombos, true);
    const auto& report = doc->model.Report;
    const auto R = [&](int n) { return Q(report.GetText(n)); };
    const auto G = [&](int n) { return Q(doc->GetGuiText(n)); };
    const QString sigma = QString::fromUtf8("σ");
    const QString tau = QString::fromUtf8("τ");
    const QString sigmaSum = sigma + " Nx + " + sigma + " Myy (";
    combo->clear();
    combo->addItem(R(301));
    combo->addItem(R(110));
    combo->addItem(R(292));
    combo->addItem(R(294) + " Nx");
    combo->addItem(R(295) + " Vz");
    combo->addItem(R(296) + " Myy");
    combo->addItem(R(293) + " dz");
    combo->addItem(R(293) + " dx");
    combo->addItem(R(297) + " " + sigma + " Nx");
    combo->addItem(R(298) + " " + sigma + " Myy (" + G(136) + ")");
    combo->addItem(R(298) + " " + sigma + " Myy (" + G(137) + ")");
    combo->addItem(sigmaSum + G(136) + ")");
    combo->addItem(sigmaSum + G(137) + ")");
    combo->addItem(R(299) + " " + tau + " Vz");
    if (Globals.EE) {
        combo->addItem("(" + sigmaSum + G(136) + ")) / Rd [%]");
        combo->addItem("(" + sigmaSum + G(137) + ")) / Rd [%]");
        combo->addItem(tau + " Vz / Rd [%]");
    } else {
        combo->addItem("Nx.Sd  / Nx.Rd [%]");
        combo->addItem("Myy.Sd / Myy.Rd [%]");
        combo->addItem("Vz.Sd  / Vpl.Rd [%]");
    }
    combo->addItem(R(140) + " As (" + G(137) + ")");
    combo->addItem(R(140) + " As (" + G(136) + ")");
    combo->addItem(R(140) + " As (" + G(136) + "+" + G(137) + ")");
    combo->addItem(R(140) + " asw");
    if (view->development) {
        combo->addItem(QStringLiteral("Development"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("Development"), Qt::MatchExactly));
    } else {
        combo->setCurrentIndex(doc->model.GetResultKind());
    }
    fillingCombos = filling;
    FillResultCaseCombo();
}

void CMainFrame::FillSizeCombo(int id, double current) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return;
    const bool filling = std::exchange(fillingCombos, true);
    combo->clear();
    combo->addItem(Q(FormatNumber(current, 0)));
    for (const char* entry : {"1", "2", "5", "10", "25", "50", "100", "250", "500"})
        combo->addItem(QString::fromLatin1(entry));
    combo->setCurrentIndex(0);
    fillingCombos = filling;
}

void CMainFrame::FillGraphScaleCombo() {
    FillSizeCombo(1047, DraftingSettings::DiagramScale * 100000.0);
}

void CMainFrame::FillDeflectionScaleCombo() {
    FillSizeCombo(1048, StructureDrawSettings::DeflectionScale);
}

void CMainFrame::OnResultCaseChanged() {
    QComboBox* cases = Combo(1045);
    QComboBox* kinds = Combo(1046);
    CDravDoc* doc = GetActiveDocument();
    if (!cases || !kinds || !doc || !view || fillingCombos)
        return;
    const WaitCursor wait;
    const int c = cases->currentIndex();
    const int k = kinds->currentIndex();
    FrameModel& m = doc->model;
    m.SetCurrentLoadCase(c);
    if (view->development) {
        // The development shows the chosen case in place of the result display.
        doc->developmentSettings.loadCase = m.GetResultName(c);
        view->BuildDevelopment();
        doc->ShowDevelopmentLayers();
    } else {
        doc->HideResultLayers();
        doc->ShowResult(c, k);
    }
    doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnResultKindChanged() {
    QComboBox* cases = Combo(1045);
    QComboBox* kinds = Combo(1046);
    CDravDoc* doc = GetActiveDocument();
    if (!cases || !kinds || !doc || !view || fillingCombos)
        return;
    const WaitCursor wait;
    FrameModel& m = doc->model;
    int c = cases->currentIndex();
    int k = kinds->currentIndex();
    const int L = m.GetLoadCaseCount();
    const int C = m.GetLoadCombinationCount();
    const int last = k == 0 ? L - 1 : k == 1 ? L + C + 7 : k == 2 ? L + C - 1 : L + C + 2;
    if (c > last)
        c = 0;
    if (k > 0 && !m.ResultsValid && OnCalculate() == 0) {
        k = 0;
        const QSignalBlocker block(kinds);
        kinds->setCurrentIndex(0);
    }
    m.SetResultKind(k);
    m.SetCurrentLoadCase(c);
    doc->HideResultLayers();
    doc->ShowResult(c, k);
    FillResultCaseCombo();
    doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnGraphScaleChanged() {
    QComboBox* combo = Combo(1047);
    CDravDoc* doc = GetActiveDocument();
    if (!combo || !doc || fillingCombos)
        return;
    const WaitCursor wait;
    const int entry = combo->currentIndex();
    if (entry <= 0)
        return;
    doc->ScaleGraphs(ScaleFactorOfEntry(entry));
    FillGraphScaleCombo();
}

void CMainFrame::OnDeflectionScaleChanged() {
    QComboBox* combo = Combo(1048);
    CDravDoc* doc = GetActiveDocument();
    if (!combo || !doc || fillingCombos)
        return;
    const WaitCursor wait;
    const int entry = combo->currentIndex();
    if (entry <= 0)
        return;
    StructureDrawSettings::DeflectionScale = ScaleFactorOfEntry(entry);
    doc->UpdateAllViews(nullptr);
    FillDeflectionScaleCombo();
}

void CMainFrame::LoadLogo() {
    auto* picture = FindControlAs<QLabel>(resultForm, 1477);
    if (!picture || !logo.isNull())
        return;
    if (!logo.load(QString::fromStdWString(GetProgramPaths().GetLogoFile())))
        return;
    picture->setPixmap(QPixmap::fromImage(logo.scaledToHeight(24, Qt::SmoothTransformation)));
    picture->show();
}

void CMainFrame::ResetZoomSlider() {
    auto* slider = FindControlAs<QSlider>(zoomForm, 1487);
    if (!slider)
        return;
    const QSignalBlocker block(slider);
    slider->setRange(0, 20);
    slider->setValue(0);
    lastSliderPosition = 0;
}

void CMainFrame::OnZoomSlider(int p) {
    if (!view)
        return;
    const int q = lastSliderPosition;
    if (p == 0 && q != 0) {
        view->OnZoomAll();
    } else {
        for (int i = q; i < p; ++i)
            view->OnZoomEnlarge();
        for (int i = p; i < q; ++i)
            view->OnZoomShrink();
    }
    lastSliderPosition = p;
}
