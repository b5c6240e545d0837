#pragma once

namespace quor::plugin2::iface {

// What a service answers the host. The print operation also passes the print engine's own codes through.

inline constexpr int RESULT_OK = 0;
inline constexpr int RESULT_GENERAL_ERROR = 610001001;
inline constexpr int RESULT_NO_SELECT_LIST = 610001008;
/// The receiver check found nothing that a successful `process` left in the request.
inline constexpr int RESULT_NO_HEADER_DATA = 610001032;
inline constexpr int RESULT_INVALID_BUNDESFINANZAMTNUMMER = 610001038;
inline constexpr int RESULT_INVALID_LANDESKUERZEL = 610001528;
inline constexpr int RESULT_NOT_SUPPORTED = 610001863;
/// The Empfaenger element or its id is missing, or is not what the data type demands.
inline constexpr int RESULT_INVALID_EMPFAENGER = 610001869;
/// The document is unreadable, or a Zusatz/Info text starts with "#!".
inline constexpr int RESULT_INVALID_DOCUMENT = 610301006;
inline constexpr int RESULT_ONLY_ONE_NUTZDATENBLOCK = 610301110;
inline constexpr int RESULT_TOO_MANY_NUTZDATENBLOECKE = 610301115;

}  // namespace quor::plugin2::iface
