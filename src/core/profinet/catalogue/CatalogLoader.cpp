/*
 * Runs the catalogue folder's scan and decode on a background thread, then files the results into
 * the catalogue on the object's own thread in finish. The worker thread writes scan_ and decoded_,
 * and these are read only after the join.
 */
#include "core/profinet/catalogue/CatalogLoader.h"


namespace lumicor::profinet {

TPROFINETCatLoad::TPROFINETCatLoad(TCat_Root& Cat_Root, QString folder, QObject* parent)
    : QObject(parent), catalog_(Cat_Root), folder_(std::move(folder))
{
}

TPROFINETCatLoad::~TPROFINETCatLoad()
{
    // Setting cancel first makes the pending decodes skip their files, which shortens the wait in
    // join.
    cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

void TPROFINETCatLoad::start()
{
    // Calling start again is ignored, even after loading has finished.
    if (started_)
        return;
    started_ = true;
    loading_ = true;
    emit loading();
    worker_ = std::thread([this] {
        scan_ = scanCatalogFolder(folder_);
        decoded_ = decodeCatalogFiles(folder_, scan_.fileNames, &cancel_);
        // Posted to this object's thread; dropped if the object is destroyed first.
        QMetaObject::invokeMethod(this, &TPROFINETCatLoad::finish, Qt::QueuedConnection);
    });
}

void TPROFINETCatLoad::finish()
{
    // The worker has posted this call just before ending; the join waits for it and makes its
    // writes visible.
    worker_.join();
    fileDecodedFiles(catalog_, scan_, std::move(decoded_));
    // Clearing after the move leaves decoded_ in a known empty state.
    decoded_.clear();
    scan_ = {};
    loading_ = false;
    emit ready();
}

}  // namespace lumicor::profinet
