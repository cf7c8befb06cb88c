// Copyright 2026 velmora maintainers
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

#ifndef TESTS__INTROSPECTION__ELF_FILE_HPP_
#define TESTS__INTROSPECTION__ELF_FILE_HPP_

// Reads the symbol tables and NEEDED entries of a 64-bit ELF shared object, so
// that tests see a library's interface the way the dynamic loader does, and can
// find its internal tables by name.

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct ElfSymbol
{
  uint64_t value;
  unsigned char binding;  // STB_*
  unsigned char type;  // STT_*
};

class ElfFile
{
public:
  explicit ElfFile(const std::string & path)
  {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const auto header = read<Elf64_Ehdr>(0);
    if (bytes_.size() < sizeof(Elf64_Ehdr) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    {
      throw std::runtime_error(path + ": not a 64-bit ELF file");
    }
    for (size_t i = 0; i < header.e_shnum; ++i) {
      sections_.push_back(read<Elf64_Shdr>(header.e_shoff + i * header.e_shentsize));
    }
  }

  // Defined symbols of .dynsym (the exports) or .symtab (every symbol, locals included).
  std::map<std::string, ElfSymbol> defined_symbols(uint32_t table_type) const
  {
    std::map<std::string, ElfSymbol> symbols;
    for (const auto & section : sections_) {
      if (section.sh_type != table_type) {
        continue;
      }
      for (size_t offset = 0; offset + sizeof(Elf64_Sym) <= section.sh_size;
        offset += sizeof(Elf64_Sym))
      {
        const auto symbol = read<Elf64_Sym>(section.sh_offset + offset);
        if (symbol.st_shndx != SHN_UNDEF && symbol.st_name != 0) {
          symbols[string_at(section.sh_link, symbol.st_name)] =
            ElfSymbol{symbol.st_value, ELF64_ST_BIND(symbol.st_info),
            ELF64_ST_TYPE(symbol.st_info)};
        }
      }
    }
    return symbols;
  }

  std::set<std::string> needed() const
  {
    std::set<std::string> names;
    for (const auto & section : sections_) {
      if (section.sh_type != SHT_DYNAMIC) {
        continue;
      }
      for (size_t offset = 0; offset + sizeof(Elf64_Dyn) <= section.sh_size;
        offset += sizeof(Elf64_Dyn))
      {
        const auto entry = read<Elf64_Dyn>(section.sh_offset + offset);
        if (entry.d_tag == DT_NEEDED) {
          names.insert(string_at(section.sh_link, entry.d_un.d_val));
        }
      }
    }
    return names;
  }

private:
  template<typename T>
  T read(uint64_t offset) const
  {
    T value{};
    if (offset + sizeof(T) > bytes_.size()) {
      throw std::runtime_error("truncated ELF file");
    }
    std::memcpy(&value, bytes_.data() + offset, sizeof(T));
    return value;
  }

  std::string string_at(uint32_t string_section, uint64_t offset) const
  {
    const auto & section = sections_.at(string_section);
    const char * begin = bytes_.data() + section.sh_offset + offset;
    return std::string(begin, strnlen(begin, section.sh_size - offset));
  }

  std::vector<char> bytes_;
  std::vector<Elf64_Shdr> sections_;
};

// C names pass through unchanged: only "_Z" names are mangled.
inline std::string demangled(const std::string & name)
{
  if (name.rfind("_Z", 0) != 0) {
    return name;
  }
  int status = 0;
  std::unique_ptr<char, decltype(& std::free)> text(
    abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? std::string(text.get()) : name;
}

// A library of this process, found through the address of any of its functions.
class LoadedLibrary
{
public:
  template<typename Function>
  explicit LoadedLibrary(Function * function)
  {
    Dl_info info{};
    link_map * map = nullptr;
    if (dladdr1(
        reinterpret_cast<const void *>(function), &info, reinterpret_cast<void **>(&map),
        RTLD_DL_LINKMAP) == 0 || map == nullptr)
    {
      throw std::runtime_error("address outside every loaded library");
    }
    path_ = map->l_name;
    base_ = map->l_addr;
  }

  const std::string & path() const {return path_;}

  // By (demangled) name: .symtab finds internal objects too, .dynsym only the exports.
  template<typename T = void>
  T * object(const std::string & name, uint32_t table = SHT_SYMTAB) const
  {
    for (const auto & [symbol, entry] : ElfFile(path_).defined_symbols(table)) {
      if (demangled(symbol) == name) {
        return reinterpret_cast<T *>(base_ + entry.value);
      }
    }
    return nullptr;
  }

  template<typename T>
  T & existing_object(const std::string & name) const
  {
    T * found = object<T>(name);
    if (found == nullptr) {
      throw std::runtime_error(path_ + " has no symbol " + name);
    }
    return *found;
  }

private:
  std::string path_;
  uintptr_t base_ = 0;
};

#endif  // TESTS__INTROSPECTION__ELF_FILE_HPP_
