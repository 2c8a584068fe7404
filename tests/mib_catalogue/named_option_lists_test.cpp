// The option-list contents that many catalogue rows share.
#include <gtest/gtest.h>

#include <string>

#include "mib_catalogue/NamedOptionLists.h"

namespace {

// Joins "value caption" pairs with ", " in list order. For example, Opt1True2False gives "1 true,
// 2 false", and an empty list gives "".
std::string Contents(const VtOptionList &list)
{
    std::string text;
    for (int i = 0; i < list.Count(); ++i) {
        if (i > 0)
            text += ", ";
        text += std::to_string(list.Item(i)->Value) + " " + list.Item(i)->Caption;
    }
    return text;
}

// Comparing the whole joined text checks at once the order, every value, every caption, and that
// no item is extra or missing.
TEST(NamedOptionLists, BuildTheirContentsInOrder)
{
    struct Case {
        const char *Name;
        const VtOptionDesc *Table;
        const char *Contents;
    };
    // Values need not be contiguous or start at 1. The expected text pins the exact gaps, such as
    // OptLoginMethodType skipping 7, OptSeverity4 starting at 0 and OptTerminateCause ending at
    // 999.
    const Case cases[] = {
        {"OptRowStatus", OptRowStatusTable, "1 active, 2 notInService, 3 notReady, 4 createAndGo, 5 createAndWait, 6 destroy"},
        {"Opt1Enabled2Disabled", Opt1Enabled2DisabledTable, "1 enabled, 2 disabled"},
        {"Opt2Disabled3Enabled", Opt2Disabled3EnabledTable, "2 disabled, 3 enabled"},
        {"Opt1Other2Disabled3Enabled", Opt1Other2Disabled3EnabledTable, "1 other, 2 disabled, 3 enabled"},
        {"Opt1True2False", Opt1True2FalseTable, "1 true, 2 false"},
        {"Opt1Enable2Disable", Opt1Enable2DisableTable, "1 enable, 2 disable"},
        {"OptStorageType", OptStorageTypeTable, "1 other, 2 volatile, 3 nonVolatile, 4 permanent, 5 readOnly"},
        {"Opt1Deny2Permit", Opt1Deny2PermitTable, "1 deny, 2 permit"},
        {"OptServerProtocolNoneOther", OptServerProtocolNoneOtherTable, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 radius, 5 none, 6 other"},
        {"OptIpProtocolType", OptIpProtocolTypeTable, "1 none, 2 icmp, 3 igmp, 4 tcp, 5 udp, 6 protocolId"},
        {"OptAddrMaskState", OptAddrMaskStateTable, "1 other, 2 dst-addr, 3 src-addr, 4 dst-src-addr"},
        {"OptSeverity4", OptSeverity4Table, "0 critical, 1 major, 2 minor, 3 warning"},
        {"OptLoginMethodType", OptLoginMethodTypeTable, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 radius, 5 server-group, 6 local, 8 none, 9 other"},
        {"OptEnableMethodType", OptEnableMethodTypeTable, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 radius, 5 server-group, 7 local-enable, 8 none, 9 other"},
        {"OptMacMaskState", OptMacMaskStateTable, "1 other, 2 dst-mac-addr, 3 src-mac-addr, 4 dst-src-mac-addr"},
        {"OptIpMaskState", OptIpMaskStateTable, "1 other, 2 dst-ip-addr, 3 src-ip-addr, 4 dst-src-ip-addr"},
        {"Opt1None2Start", Opt1None2StartTable, "1 none, 2 start"},
        {"Opt1Other2Enable3Disable", Opt1Other2Enable3DisableTable, "1 other, 2 enable, 3 disable"},
        {"OptFdbStatus", OptFdbStatusTable, "1 other, 2 invalid, 3 learned, 4 self, 5 mgmt"},
        {"OptStaticStatus", OptStaticStatusTable, "1 other, 2 invalid, 3 permanent, 4 deleteOnReset, 5 deleteOnTimeout"},
        {"Opt1Disabled2Enabled", Opt1Disabled2EnabledTable, "1 disabled, 2 enabled"},
        {"OptIcmpOption", OptIcmpOptionTable, "1 none, 2 type, 3 code, 4 type-code"},
        {"OptPaeState", OptPaeStateTable, "1 initialize, 2 disconnected, 3 connecting, 4 authenticating, 5 authenticated, 6 aborting, 7 held, 8 forceAuth, 9 forceUnauth"},
        {"OptBackendState", OptBackendStateTable, "1 request, 2 response, 3 success, 4 fail, 5 timeout, 6 idle, 7 initialize"},
        {"Opt1Authorized2Unauthorized", Opt1Authorized2UnauthorizedTable, "1 authorized, 2 unauthorized"},
        {"OptAuthenticMethod", OptAuthenticMethodTable, "1 remoteAuthServer, 2 localAuthServer"},
        {"OptTerminateCause", OptTerminateCauseTable, "1 supplicantLogoff, 2 portFailure, 3 supplicantRestart, 4 reauthFailed, 5 authControlForceUnauth, 6 portReInit, 7 portAdminDisabled, 999 notTerminatedYet"},
        {"Opt0Both1In", Opt0Both1InTable, "0 both, 1 in"},
        {"Opt0Disabled1Enabled", Opt0Disabled1EnabledTable, "0 disabled, 1 enabled"},
        {"Opt1Other2Invalid3Valid", Opt1Other2Invalid3ValidTable, "1 other, 2 invalid, 3 valid"},
        {"Opt2Invalid3Valid", Opt2Invalid3ValidTable, "2 invalid, 3 valid"},
        {"Opt1None2Disabled3Enabled", Opt1None2Disabled3EnabledTable, "1 none, 2 disabled, 3 enabled"},
        {"Opt1Initialize2Backup3Master", Opt1Initialize2Backup3MasterTable, "1 initialize, 2 backup, 3 master"},
        {"Opt1Up2Down", Opt1Up2DownTable, "1 up, 2 down"},
        {"OptVrrpAuthType", OptVrrpAuthTypeTable, "1 noAuthentication, 2 simpleTextPassword, 3 ipAuthenticationHeader"},
        {"Opt1Other2Disable3Enable", Opt1Other2Disable3EnableTable, "1 other, 2 disable, 3 enable"},
        {"OptPoeDisconnectMethod", OptPoeDisconnectMethodTable, "1 denyNextPort, 2 denyLowPriorityPort"},
        {"OptServerProtocol", OptServerProtocolTable, "1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 radius"},
        {"Opt2Enable3Disable", Opt2Enable3DisableTable, "2 enable, 3 disable"},
        {"OptSecurityLevel", OptSecurityLevelTable, "1 noAuthNoPriv, 2 authNoPriv, 3 authPriv"},
        {"Opt1Included2Excluded", Opt1Included2ExcludedTable, "1 included, 2 excluded"},
        {"OptStpPortState", OptStpPortStateTable, "1 disabled, 2 blocking, 3 listening, 4 learning, 5 forwarding, 6 broken"},
        {"OptSeverity3", OptSeverity3Table, "0 critical, 1 warning, 2 information"},
        {"Opt0True1False2Auto", Opt0True1False2AutoTable, "0 true, 1 false, 2 auto"},
        {"Opt1Copper2Fiber", Opt1Copper2FiberTable, "1 copper, 2 fiber"},
        {"Opt2Disable3Enable", Opt2Disable3EnableTable, "2 disable, 3 enable"},
        {"OptAdminMode", OptAdminModeTable, "1 disabled, 2 enabledXmit, 3 enabledRcv, 4 enabledXmitAndRcv"},
        {"Opt1Independent2Shared", Opt1Independent2SharedTable, "1 independent, 2 shared"},
    };
    // Each case builds a new list from its descriptor table, and c.Name only labels a failure.
    for (const Case &c : cases) {
        VtOptionList list(c.Table);
        EXPECT_EQ(Contents(list), c.Contents) << c.Name;
    }
}

// ValueToCaption maps a value string to its caption. CaptionToValue matches "Warning" against the
// caption "warning", ignoring case. A value with no entry comes back unchanged.
TEST(NamedOptionLists, LookUpsIgnoreCaseAndLeaveUnknownValuesAlone)
{
    VtOptionList list(OptSeverity4Table);
    EXPECT_EQ(list.ValueToCaption("0"), "critical");
    EXPECT_EQ(list.CaptionToValue("Warning"), "3");
    // 4 lies past OptSeverity4's last value 3, so the text is returned as given. The "(NULL)"
    // marker below is treated the same way.
    EXPECT_EQ(list.ValueToCaption("4"), "4");
    EXPECT_EQ(list.ValueToCaption("(NULL)"), "(NULL)");

    VtOptionList causes(OptTerminateCauseTable);
    // 999 is a listed value even though it is far from the rest. 8 falls in the gap between 7 and
    // 999 and has no entry.
    EXPECT_EQ(causes.ValueToCaption("999"), "notTerminatedYet");
    EXPECT_EQ(causes.ValueToCaption("8"), "8");
}

}  // namespace
