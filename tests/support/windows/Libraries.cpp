/*
 * Reads a loaded library's export table straight from its image in memory, and collects the debug
 * output of an action through an exception handler.
 */
#include "tests/support/Libraries.h"

Strings CLibrary::GetExports() const
{
    const auto* base = reinterpret_cast<const char*>(m_module);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* table = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + table->AddressOfNames);
    const auto* slots = reinterpret_cast<const WORD*>(base + table->AddressOfNameOrdinals);

    // The list is indexed by ordinal minus 1, and an export without a name leaves an empty string.
    // With a base of 5 and 3 functions it has 7 entries, and a name in slot 0 has ordinal 5 and
    // lands at index 4.
    Strings exports(table->Base + table->NumberOfFunctions - 1);
    for (DWORD i = 0; i < table->NumberOfNames; ++i)
        exports.at(table->Base + slots[i] - 1) = base + names[i];
    return exports;
}

std::string TraceOf(const std::function<void()>& action)
{
    // Static, because the handler is a plain function pointer and its lambda can capture nothing.
    static std::string trace;
    trace.clear();
    // Debug output travels as an exception.
    void* handler = AddVectoredExceptionHandler(1, [](EXCEPTION_POINTERS* exception) -> LONG {
        if (exception->ExceptionRecord->ExceptionCode != DBG_PRINTEXCEPTION_C)
            return EXCEPTION_CONTINUE_SEARCH;
        // The second parameter of this exception is the address of the text.
        trace += reinterpret_cast<const char*>(exception->ExceptionRecord->ExceptionInformation[1]);
        // Counts the exception as handled, so the action goes on after its debug output.
        return EXCEPTION_CONTINUE_EXECUTION;
    });
    action();
    RemoveVectoredExceptionHandler(handler);
    return trace;
}
