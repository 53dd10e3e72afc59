// The calling thread's current node manager for floating-point code: formats
// made from two widths take their sort from it.
#pragma once

namespace vorx {

class NodeManager;

namespace fp {

/** Installs a node manager for the current thread for the guard's lifetime. */
class SymFpuNM
{
 public:
  explicit SymFpuNM(NodeManager& nm) : d_saved(s_nm) { s_nm = &nm; }
  ~SymFpuNM() { s_nm = d_saved; }
  SymFpuNM(const SymFpuNM&) = delete;
  SymFpuNM& operator=(const SymFpuNM&) = delete;

  /** Null until a guard installs a manager on this thread. */
  static thread_local NodeManager* s_nm;

 private:
  NodeManager* d_saved;
};

}  // namespace fp
}  // namespace vorx
