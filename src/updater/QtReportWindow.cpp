/*
 * Builds a modal Qt dialog from an already checked update job report: a form with the job path and
 * device address, a table with one row per operation, the job-wide problems, a bold verdict and a
 * closing note, then a Close button. Show_Report_Window creates the QApplication itself, so it has
 * to be the only one in the process, and it blocks in exec until the dialog is closed. The size,
 * verdict and note texts come from ReportText, so the window and the printed report use the same
 * wording.
 */
#include "updater/QtReportWindow.h"

#include "common/QtStrings.h"
#include "updater/ReportText.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString Problems(const Checked_Operation& op)
{
    QStringList lines;
    // One problem per line, so an operation with several problems shows them stacked in the last
    // column, and an operation with none gets an empty cell.
    for (const std::string& p : op.problems) lines << Q(p);
    return lines.join("\n");
}

QTreeWidget* Operation_List(const Update_Job_Report& report)
{
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setHeaderLabels({"#", "File", "Size", "Start address", "Problems"});
    for (size_t i = 0; i < report.operations.size(); ++i) {
        const Checked_Operation& op = report.operations[i];
        // Rows are numbered from 1, matching "Operation N" in the printed text. Each item is
        // created with the list as its parent, which inserts it and gives the tree ownership of
        // it.
        auto* item = new QTreeWidgetItem(list, {QString::number(i + 1), Q(op.file), Q(Size_Text(op)),
                                                Q(op.start_address), Problems(op)});
        // Column 4 is Problems. It is coloured on every row, which shows nothing on rows whose
        // cell is empty.
        item->setForeground(4, Qt::darkRed);
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

QLabel* Wrapped(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // Makes the text selectable so the path or address can be copied out of the window.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void Fill(QDialog& dialog, const std::string& job_path, const Update_Job_Report& report)
{
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    form->addRow("Job file:", Wrapped(Q(job_path)));
    form->addRow("Device address:", Wrapped(Q(report.device_address)));
    layout->addLayout(form);
    layout->addWidget(Operation_List(report));
    for (const std::string& p : report.problems) layout->addWidget(Wrapped("Problem: " + Q(p)));
    // The verdict is escaped before it is wrapped in <b>, because the label treats text with tags
    // as rich text.
    layout->addWidget(Wrapped("<b>" + Q(Verdict_Text(report)).toHtmlEscaped() + "</b>"));
    layout->addWidget(Wrapped(Q(Stand_In_Note())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close emits rejected, so the dialog ends through reject and exec returns.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace

void Show_Report_Window(int& argc, char** argv, const std::string& job_path,
                        const Update_Job_Report& report)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(Stand_In_Title);
    Fill(dialog, job_path, report);
    dialog.resize(900, 360);
    dialog.exec();
}
