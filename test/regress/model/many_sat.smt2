; Several satisfiable checks in a row, each with a different model.
; EXPECT: sat
; EXPECT: sat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 8))
(declare-const y (_ BitVec 8))
(assert (= (bvmul x y) #x0f))
(check-sat)
(assert (bvugt x #x10))
(check-sat)
(push 1)
(assert (bvult y (bvudiv x #x03)))
(check-sat)
(pop 1)
