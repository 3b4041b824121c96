/*
 * Builds an OpenSSL client context from the broker settings: the CA file to verify the broker
 * with, and the client certificate and key. PEM texts are written to a private folder only long
 * enough for OpenSSL to read them. A pointer to seen_ is stored in the context, so the verify and
 * info callbacks can record what happened during the handshake. Explain_Failure then turns those
 * records into a cause once the MQTT connection has failed.
 */
#include "broker/TlsClient.h"

#include "broker/PrivateFolder.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Where each context keeps its observations, for OpenSSL's callbacks.
int Observations_Index()
{
    // Allocated once, on first use, and shared by every context, so each callback finds its
    // observations under the same slot.
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

Tls_Observations& Observations(const SSL* ssl)
{
    // The observations are reached through the connection's context, where the constructor stored
    // them.
    return *static_cast<Tls_Observations*>(
        SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), Observations_Index()));
}

int On_Verify(int ok, X509_STORE_CTX* store)
{
    auto* ssl = static_cast<SSL*>(
        X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    Tls_Observations& seen = Observations(ssl);
    // Only the first failed check is kept, and ok is returned unchanged, so OpenSSL still decides
    // whether the handshake goes on.
    if (!ok && seen.verify_error == 0) seen.verify_error = X509_STORE_CTX_get_error(store);
    return ok;
}

void On_Info(const SSL* ssl, int where, int)
{
    Tls_Observations& seen = Observations(ssl);
    // The client is reading the broker's CertificateRequest in this state, which means the broker
    // wants a client certificate.
    if ((where & SSL_CB_LOOP) && SSL_get_state(ssl) == TLS_ST_CR_CERT_REQ)
        seen.certificate_requested = true;
    if (where & SSL_CB_HANDSHAKE_DONE) seen.handshake_done = true;
}

struct Password_Request {
    const std::string& password;
    bool asked = false;
};

// OpenSSL asks only for a key that is encrypted, which tells a wrong password from a text
// that holds no key at all.
int On_Password(char* buffer, int size, int, void* user)
{
    auto* request = static_cast<Password_Request*>(user);
    request->asked = true;
    // A password longer than OpenSSL's buffer is cut to size bytes; the returned length tells
    // OpenSSL how many bytes to use.
    const int length = std::min(size, static_cast<int>(request->password.size()));
    std::memcpy(buffer, request->password.data(), static_cast<size_t>(length));
    return length;
}

bool Is_Address(const std::string& host)
{
    // Sized for an IPv6 address, the larger of the two forms.
    unsigned char bytes[sizeof(in6_addr)];
    return inet_pton(AF_INET, host.c_str(), bytes) == 1 ||
           inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

}  // namespace

Tls_Client::Tls_Client(const Broker_Settings& s)
{
    context_.reset(SSL_CTX_new(TLS_client_method()));
    if (!context_) throw std::bad_alloc();
    // This must come before any handshake, because every callback reads seen_ through this slot.
    SSL_CTX_set_ex_data(Context(), Observations_Index(), &seen_);
    SSL_CTX_set_info_callback(Context(), On_Info);
    Private_Folder folder;  // gone when the constructor ends: OpenSSL has read the files by then
    if (s.verify_server)
        Trust_Server(s, folder.Write("server-ca.pem", s.server_certificate));
    else
        SSL_CTX_set_verify(Context(), SSL_VERIFY_NONE, nullptr);
    // Once the CA file has failed, the client material is not read, so the first failure is the
    // one reported.
    if (!failure_ && s.client_auth)
        Use_Client_Certificate(folder.Write("client.pem", s.client_certificate),
                               folder.Write("client.key", s.client_key),
                               s.client_key_password);
    // What OpenSSL queued about the material must not show up later as the connection's error.
    ERR_clear_error();
}

void Tls_Client::Free_Context::operator()(SSL_CTX* context) const { SSL_CTX_free(context); }

void Tls_Client::Trust_Server(const Broker_Settings& s, const std::string& ca_path)
{
    if (SSL_CTX_load_verify_locations(Context(), ca_path.c_str(), nullptr) != 1) {
        failure_ = Tls_Setup_Failure{Broker_Cause::Bad_Pem, Pem_Field::Server_Certificate};
        return;
    }
    SSL_CTX_set_verify(Context(), SSL_VERIFY_PEER, On_Verify);
    X509_VERIFY_PARAM* param = SSL_CTX_get0_param(Context());
    if (Is_Address(s.server))
        X509_VERIFY_PARAM_set1_ip_asc(param, s.server.c_str());
    else
        X509_VERIFY_PARAM_set1_host(param, s.server.c_str(), s.server.size());
}

void Tls_Client::Use_Client_Certificate(const std::string& cert_path, const std::string& key_path,
                                        const std::string& password)
{
    if (SSL_CTX_use_certificate_chain_file(Context(), cert_path.c_str()) != 1) {
        failure_ = Tls_Setup_Failure{Broker_Cause::Bad_Pem, Pem_Field::Client_Certificate};
        return;
    }
    Password_Request request{password};
    BIO* file = BIO_new_file(key_path.c_str(), "r");
    // A file that cannot be opened gives no key, and the password was never asked for, so it is
    // reported as a bad client key.
    EVP_PKEY* key = file ? PEM_read_bio_PrivateKey(file, nullptr, On_Password, &request) : nullptr;
    BIO_free(file);
    // The certificate was loaded first, so X509_check_private_key has something to compare the key
    // with.
    if (!key)
        failure_ = request.asked
                       ? Tls_Setup_Failure{Broker_Cause::Wrong_Key_Password}
                       : Tls_Setup_Failure{Broker_Cause::Bad_Pem, Pem_Field::Client_Key};
    else if (X509_check_private_key(SSL_CTX_get0_certificate(Context()), key) != 1 ||
             SSL_CTX_use_PrivateKey(Context(), key) != 1)
        failure_ = Tls_Setup_Failure{Broker_Cause::Key_Mismatch};
    // Freeing a null key does nothing, so this is safe to call on every path.
    EVP_PKEY_free(key);
}

std::optional<Broker_Cause> Tls_Client::Explain_Failure() const
{
    // A verify_error of 0 equals X509_V_OK, and only then is the certificate request looked at.
    // Any other check, such as an unknown issuer, counts as not trusted.
    switch (seen_.verify_error) {
    case X509_V_OK:
        break;
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return Broker_Cause::Tls_Expired;
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return Broker_Cause::Tls_Name_Mismatch;
    default:
        return Broker_Cause::Tls_Not_Trusted;
    }
    // A broker that asked for a certificate and then hung up before answering did not take the
    // one it got, or missed the one it wanted.
    if (seen_.certificate_requested) return Broker_Cause::Client_Certificate_Refused;
    return std::nullopt;
}
