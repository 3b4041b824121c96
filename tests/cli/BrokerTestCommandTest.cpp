// cfg5210-cli broker-test against a real Mosquitto broker: the stages on standard output, the
// cause on standard error, and the exit status a script branches on.
#include "params/ParGenFile.h"

#include "CliProgram.h"
#include "MosquittoBroker.h"

#include <gtest/gtest.h>

namespace {

// A project whose ParGen.xml names the loopback broker on `port`.
struct Broker_Project : TempDir {
    // Starts from the defaults; the constructor and each test change this set before Test writes
    // it out.
    ParameterSet set = ParameterSet::Defaults();
    explicit Broker_Project(int port)
    {
        set.Set_Text(Par::MQTT_Server_URL, "127.0.0.1");
        set.Set_Text(Par::MQTT_Server_Port, std::to_string(port));
        set.Set_Text(Par::MQTT_Client_ID, "converter-1");
        // Loopback, the broker's port, a client id and a clean session are what a plain anonymous
        // or password login needs.
        set.Set_Flag(Par::MQTT_Clean_Session, true);
    }
    Run_Result Test()
    {
        // Saves on every call, so a change made to set between two calls reaches the ParGen.xml
        // the program reads.
        Save_Parameters(set, File("ParGen.xml"));
        return Run_Program(Cli, "broker-test " + Quoted(path));
    }
};

// The stages are printed on standard output one per line, in order; every broker run here gets at
// least this far.
const std::string Through_Tcp = "server name resolved\nTCP connection made\n";

TEST(BrokerTestCommand, AcceptedAndRefusedLogins)
{
    Password_File passwords("rigger", "s3cret");
    Mosquitto broker("allow_anonymous false\npassword_file " + passwords.path);
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    Broker_Project project(broker.Port());
    project.set.Set_Text(Par::MQTT_Username, "rigger");
    project.set.Set_Text(Par::MQTT_Password, "s3cret");
    Run_Result r = project.Test();
    // Exit status 0 means accepted; on failure the standard error text is printed to show why.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Through_Tcp + "MQTT connection accepted\nThe broker accepted the connection.\n");
    EXPECT_EQ(r.err, "");

    project.set.Set_Text(Par::MQTT_Password, "wrong");
    r = project.Test();
    // A refusal exits with 1. Standard output still lists the stages reached, and the cause goes
    // alone to standard error.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Through_Tcp);
    EXPECT_EQ(r.err, "The broker refused the connection: not authorised (check the user name, the "
                     "password and the broker's access rules).\n");
}

TEST(BrokerTestCommand, UncheckedBrokerCertificateIsAcceptedWithAWarning)
{
    ASSERT_EQ(Test_Certificates::Get().failure, "");
    // Tls_Listener with no argument uses its default certificate.
    Mosquitto broker(Tls_Listener());
    ASSERT_TRUE(broker.Running()) << broker.Failure();
    Broker_Project project(broker.Port());
    // Only TLS_Enable is set; the warning below shows Server Authentication was off, and it does
    // not change the exit status.
    project.set.Set_Flag(Par::TLS_Enable, true);
    const Run_Result r = project.Test();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Through_Tcp + "TLS session established\nMQTT connection accepted\n"
                                   "The broker accepted the connection.\n");
    EXPECT_EQ(r.err, "warning: The broker's certificate was not verified, because Server "
                     "Authentication is off.\n");
}

TEST(BrokerTestCommand, NothingListeningFailsWithTheCause)
{
    Closed_Port closed;
    Broker_Project project(closed.port);
    const Run_Result r = project.Test();
    EXPECT_EQ(r.status, 1);
    // Refused at TCP, so only the first stage is printed.
    EXPECT_EQ(r.out, "server name resolved\n");
    EXPECT_EQ(r.err, "Nothing accepts connections at that address and port (connection refused).\n");
}

TEST(BrokerTestCommand, NewProjectNamesNoServerInTheConfiguratorsLanguage)
{
    App_Folder app;
    // STR 4940 in the chosen language file gives the text for an empty server.
    app.Use_Language("Italiano", "STR 4940 = URL del server vuoto\r\n");
    TempDir project;
    // The project folder has no ParGen.xml, so its defaults name no server. The input check stops
    // the run before any stage, leaving standard output empty.
    const Run_Result r = Run_Program(app.cli, "broker-test " + Quoted(project.path));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "URL del server vuoto\n");
}

TEST(BrokerTestCommand, UsageAndMissingFolder)
{
    // A wrong number of arguments exits with 2, apart from 1 for a failed test or a missing
    // folder.
    EXPECT_EQ(Run_Program(Cli, "broker-test").status, 2);
    EXPECT_EQ(Run_Program(Cli, "broker-test a b").status, 2);
    TempDir scratch;
    const Run_Result r = Run_Program(Cli, "broker-test " + Quoted(scratch.File("none")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not a project folder"), std::string::npos) << r.err;
}

}  // namespace
