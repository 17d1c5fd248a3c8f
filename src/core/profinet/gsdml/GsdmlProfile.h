#pragma once

#include "core/profinet/gsdml/GsdmlAccessPoints.h"
#include "core/profinet/gsdml/GsdmlDiagnosis.h"
#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlModules.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include <QString>
#include <QStringList>
#include <memory>

// The profile header and body: identity, family and the application process with its lists.
namespace lumicor::gsdml {

struct TISO15745Reference {
    QString FISO15745Part;
    QString FISO15745Edition;
    QString FISO15745Technology;
    bool Read_ISO15745Reference(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileHeader {
    QString FProfileIdentification;
    QString FProfileRevision;
    QString FProfileName;
    QString FProfileSource;
    QString FProfileClassID;
    QString FProfileDate;
    TISO15745Reference ISO15745Reference;
    QStringList IASInterfaceType;
    bool Read_ProfileHeader(const pugi::xml_node& element, ReadContext& context);
};

struct TDeviceIdentity {
    quint16 FVendorID = 0;
    quint16 FDeviceID = 1;
    QString FInfoText;  // text ID
    QString FVendorName;
    bool Read_DeviceIdentity(const pugi::xml_node& element, ReadContext& context);
};

struct TDeviceFunction {
    TFamily Family;
    bool Read_DeviceFunction(const pugi::xml_node& element, ReadContext& context);
};

struct TApplicationProcess {
    std::unique_ptr<TDeviceAccessPointList> DeviceAccessPointList;
    std::unique_ptr<TModuleList> ModuleList;
    std::unique_ptr<TSubmoduleList> SubmoduleList;
    std::unique_ptr<TValueList> ValueList;
    std::unique_ptr<TChannelDiagList> ChannelDiagList;
    std::unique_ptr<TChannelProcessAlarmList> ChannelProcessAlarmList;
    std::unique_ptr<TUnitDiagTypeList> UnitDiagTypeList;
    std::unique_ptr<TLogBookEntryList> LogBookEntryList;
    std::unique_ptr<TGraphicsList> GraphicsList;
    std::unique_ptr<TCategoryList> CategoryList;
    std::unique_ptr<TExternalTextList> ExternalTextList;
    bool Read_ApplicationProcess(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileBody {
    TDeviceIdentity DeviceIdentity;
    TDeviceFunction DeviceFunction;
    TApplicationProcess ApplicationProcess;
    bool Read_ProfileBody(const pugi::xml_node& element, ReadContext& context);
};

}  // namespace lumicor::gsdml
