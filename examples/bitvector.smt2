; An 8-bit puzzle: x * 3 + y wraps around to 7, y above x, x fixed to 3.
; Solve it with: vorlanix examples/bitvector.smt2
; EXPECT: sat
; EXPECT: (
; EXPECT: (x #b00000011)
; EXPECT: (y #b11111110)
; EXPECT: )
(set-logic QF_BV)
(set-option :produce-models true)
(declare-const x (_ BitVec 8))
(declare-const y (_ BitVec 8))
(assert (= (bvadd (bvmul x #x03) y) #x07))
(assert (bvugt y x))
(assert (= x #x03))
(check-sat)
(get-value (x y))
(exit)
