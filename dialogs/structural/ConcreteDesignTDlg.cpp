// The capacity dialog of the T-beam.
#include "dialogs/structural/ConcreteDesignTDlg.h"

#include "platform/ui/DataExchange.h"
#include "sections/ConcreteSectionT.h"
#include "ui_ConcreteDesignTDlg.h"

ConcreteDesignTDlg::ConcreteDesignTDlg(CDravDoc* doc, QWidget* parent)
    : ConcreteCapacityDlg(doc, parent), ui(std::make_unique<Ui::ConcreteDesignTDlg>()) {
    ui->setupUi(this);
    ConnectApply();
}

ConcreteDesignTDlg::~ConcreteDesignTDlg() = default;

void ConcreteDesignTDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1299, h);
    dx.Float(1300, beff);
    dx.Float(1372, bw);
    dx.Float(1302, hf);
    ExchangeShared(dx);
}

std::unique_ptr<ConcreteSection> ConcreteDesignTDlg::MakeSection() const {
    auto section = std::make_unique<ConcreteSectionT>();
    section->h = h * 0.01;
    section->bw = bw * 0.01;
    section->beff = beff * 0.01;
    section->hf = hf * 0.01;
    section->d1 = d1 * 0.01;
    section->d2 = d2 * 0.01;
    return section;
}
