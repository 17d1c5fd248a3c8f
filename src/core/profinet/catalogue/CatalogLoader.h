#pragma once

#include "core/profinet/catalogue/CatalogLoad.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

namespace lumicor::profinet {

// Loads the catalogue folder in the background. The files are decoded on a worker thread (and
// on every core); they are filed into the catalogue afterwards, on the thread that owns
// this object, just before "ready". So the catalogue needs no lock: it is only read after ready.
class TPROFINETCatLoad : public QObject {
    Q_OBJECT

public:
    TPROFINETCatLoad(TCat_Root& Cat_Root, QString folder, QObject* parent = nullptr);
    // Leaves the files not yet started undecoded and waits for the worker.
    ~TPROFINETCatLoad() override;

    // Emits loading at once; ready follows through the event loop. Only the first call counts.
    void start();
    bool isLoading() const { return loading_; }

signals:
    void loading();
    void ready();

private:
    void finish();

    TCat_Root& catalog_;
    QString folder_;
    bool started_ = false;
    bool loading_ = false;
    std::atomic<bool> cancel_{false};
    CatalogScan scan_;                          // written by the worker, read after it posted finish
    std::vector<DecodedCatalogFile> decoded_;  // the same
    std::thread worker_;
};

}  // namespace lumicor::profinet
